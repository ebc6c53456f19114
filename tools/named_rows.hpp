// Lookup of a tool's variant rows by their script name.
#pragma once

#include <span>
#include <string_view>

namespace tv {

// The row whose `name` is `name`; the first row when none has it.
template <class Row>
const Row& namedOrFirst(std::span<const Row> rows, std::string_view name) {
  for (const Row& row : rows)
    if (row.name == name) return row;
  return rows.front();
}

}  // namespace tv
