// Holds the hosted workflow to what the documents say that it proves: the
// table under "### Hosted CI" in the platforms document, a row for each
// job, gives its runner (the runner's label, and the container's image
// where it has one), its matrix (each of its keys with its values) and the
// commands that its steps run (each `cmake --workflow --preset NAME` and
// `bash .ci/run` of a step's script, in order). The workflow's jobs must
// be the table's rows, each with those cells: a job, a compiler of a
// matrix or a command that is in one and not the other fails, naming it.
// Each cell is read as its `quoted` items; an unquoted word (none) stands
// for no item.
//
// usage: NODE_PATH=<node_modules with yaml> node .ci/hosted_shape.cjs <workflow> <document>
"use strict";
const { readFileSync } = require("node:fs");
const YAML = require("yaml");

if (process.argv.length !== 4) {
  console.error("usage: node .ci/hosted_shape.cjs <workflow> <document>");
  process.exit(2);
}
const [workflowFile, docFile] = process.argv.slice(2);
const failures = [];

// The shape of each job of the workflow: { runner, matrix, runs }, each a
// list of strings.
const workflow = YAML.parse(readFileSync(workflowFile, "utf8"));
const jobs = new Map();
for (const [id, job] of Object.entries((workflow && workflow.jobs) || {})) {
  const runner = [].concat(job["runs-on"] || []).map(String);
  if (job.container) {
    runner.push(typeof job.container === "string" ? job.container : String(job.container.image));
  }
  const matrix = [];
  const axes = (job.strategy && job.strategy.matrix) || {};
  for (const [key, values] of Object.entries(axes)) {
    matrix.push(`${key}: ${Array.isArray(values) ? values.map((v) => JSON.stringify(v).replace(/^"|"$/g, "")).join(", ") : JSON.stringify(values)}`);
  }
  const runs = [];
  for (const step of job.steps || []) {
    for (const line of String(step.run || "").split("\n")) {
      const command = /^\s*(?:[A-Z_]+=\S*\s+)*(cmake --workflow --preset \S+|bash \.ci\/run(?:\s.*)?)\s*$/.exec(line);
      if (command) runs.push(command[1].trim());
    }
  }
  jobs.set(id, { runner, matrix, runs });
}
if (jobs.size === 0) failures.push(`${workflowFile} has no jobs`);

// The table's rows: | `job` | runner | matrix | runs |.
const rows = new Map();
let section = false;
let header = null;
let tables = 0;
for (const line of readFileSync(docFile, "utf8").split("\n")) {
  if (/^#{1,6} /.test(line)) {
    section = line === "### Hosted CI";
    header = null;
    continue;
  }
  if (!section || !line.startsWith("|")) {
    if (header !== null) section = false;
    continue;
  }
  const cells = line.replace(/^\|\s*/, "").replace(/\s*\|\s*$/, "").split(/\s*\|\s*/);
  if (header === null) {
    header = cells.join("|");
    tables++;
    if (header !== "Job|Runner|Matrix|Runs") {
      failures.push(`${docFile}: the Hosted CI table's columns are ${cells.join(", ")}, not Job, Runner, Matrix, Runs`);
    }
    continue;
  }
  if (/^[-:| ]+$/.test(line)) continue;
  const items = (cell) => [...cell.matchAll(/`([^`]*)`/g)].map((m) => m[1]);
  const [job] = items(cells[0]);
  if (cells.length !== 4 || job === undefined) {
    failures.push(`${docFile}: a row of the Hosted CI table that is not | \`job\` | runner | matrix | runs |: ${line}`);
    continue;
  }
  if (rows.has(job)) failures.push(`${docFile}: the Hosted CI table gives the ${job} job twice`);
  rows.set(job, { runner: items(cells[1]), matrix: items(cells[2]), runs: items(cells[3]) });
}
if (tables !== 1) failures.push(`${docFile} has ${tables} tables under "### Hosted CI", not one`);

const shown = (list) => (list.length ? list.map((s) => `\`${s}\``).join(", ") : "none");
for (const [id, shape] of jobs) {
  const row = rows.get(id);
  if (!row) {
    failures.push(`the ${id} job of ${workflowFile} is not in the Hosted CI table of ${docFile}`);
    continue;
  }
  for (const part of ["runner", "matrix", "runs"]) {
    if (shape[part].join("\n") !== row[part].join("\n")) {
      failures.push(`the ${id} job's ${part} is ${shown(shape[part])} in ${workflowFile}, ` +
        `but ${shown(row[part])} in ${docFile}`);
    }
  }
}
for (const id of rows.keys()) {
  if (!jobs.has(id)) failures.push(`${docFile} gives a ${id} job that ${workflowFile} does not have`);
}
if (failures.length > 0) {
  for (const failure of failures) console.error(`FAILED: ${failure}`);
  process.exit(1);
}
console.log(`${workflowFile}: its ${jobs.size} jobs as ${docFile} gives them`);
