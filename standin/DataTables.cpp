#include "standin/DataTables.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace standin {

namespace {

std::string decode(std::string value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        value = value.substr(1, value.size() - 2);
    }
    for (std::size_t at; (at = value.find("\\n")) != std::string::npos;) value.replace(at, 2, "\n");
    return value;
}

DataTable load(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(STANDIN_DATA_DIR) / name;
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return readDataTable(file);
}

}  // namespace

DataTable readDataTable(std::istream& file) {
    DataTable table;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        int id = -1;
        const std::size_t tab = std::from_chars(line.data(), line.data() + line.size(), id).ptr - line.data();
        if (id < 0 || line[tab] != '\t') throw std::runtime_error("malformed row: " + line);
        if (!table.empty() && id <= table.rbegin()->first)
            throw std::runtime_error("row out of order: " + line);
        const std::string columns = line.substr(tab + 1);
        table[id] = decode(columns.substr(0, columns.find('\t')));
    }
    return table;
}

const DataTable& textTable() {
    static const DataTable table = load("texts.tsv");
    return table;
}

const DataTable& pathTable() {
    static const DataTable table = load("paths.tsv");
    return table;
}

std::filesystem::path servedDirectory() {
    return STANDIN_SERVED_DIR;
}

}  // namespace standin
