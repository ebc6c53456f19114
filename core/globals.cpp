#include "core/globals.hpp"

namespace tv {

Globals global;

namespace {
const Cell kEmptyCell{};
const std::string kEmptyText;
}  // namespace

const std::string& Cell::str() const { return isText ? text : kEmptyText; }

const Cell& Table::at(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows()) return kEmptyCell;
  const auto& r = cells_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) return kEmptyCell;
  return r[static_cast<std::size_t>(column)];
}

void Table::set(int row, int column, double value) {
  if (row < 0 || column < 0) return;
  if (row >= rows()) cells_.resize(static_cast<std::size_t>(row) + 1);
  auto& r = cells_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) r.resize(static_cast<std::size_t>(column) + 1);
  r[static_cast<std::size_t>(column)] = Cell::of(value);
}

void Table::set(int row, int column, std::string_view value) {
  if (row < 0 || column < 0) return;
  if (row >= rows()) cells_.resize(static_cast<std::size_t>(row) + 1);
  auto& r = cells_[static_cast<std::size_t>(row)];
  if (column >= static_cast<int>(r.size())) r.resize(static_cast<std::size_t>(column) + 1);
  r[static_cast<std::size_t>(column)] = Cell::of(value);
}

}  // namespace tv
