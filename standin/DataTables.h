#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>

namespace standin {

// The rows of a data file by id.
using DataTable = std::map<int, std::string>;

// A row is an id, a tab and a value; further columns, empty lines and lines that begin with # are passed
// over. Double quotes around a value keep the blanks at its ends, and \n is a line feed. Throws
// std::runtime_error for a malformed row or one that is out of order.
DataTable readDataTable(std::istream& file);

// standin/data/texts.tsv and paths.tsv, each read once.
const DataTable& textTable();
const DataTable& pathTable();

// Where the build puts the generated pictures and sounds.
std::filesystem::path servedDirectory();

}  // namespace standin
