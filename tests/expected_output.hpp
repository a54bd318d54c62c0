#pragma once
// The program's exact output, read from tests/expected_output.txt: the one
// copy of it that every test and script compares with.

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The text as the file holds it, with a newline as "\n". A test that cannot
// read it must fail, not compare with nothing.
inline std::string read_expected_output(const char *path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in) {
		throw std::runtime_error(
		    std::string("cannot open the expected output ") + path);
	}
	std::string text{std::istreambuf_iterator<char>(in), {}};
	if (text.empty()) {
		throw std::runtime_error(
		    std::string("no expected output in ") + path);
	}
	// A checkout that turned its newlines into CR LF would make every
	// Windows test expect each CR twice.
	if (text.find('\r') != std::string::npos) {
		throw std::runtime_error(std::string(path) +
		    " holds a CR: its newlines must be LF alone (see "
		    ".gitattributes)");
	}
	return text;
}

// TEXT with each "\n" written as "\r\n", as a Windows console program in
// text mode writes it.
inline std::string with_crlf_newlines(const std::string &text)
{
	std::string crlf;
	for (const char c : text) {
		if (c == '\n') {
			crlf += '\r';
		}
		crlf += c;
	}
	return crlf;
}
