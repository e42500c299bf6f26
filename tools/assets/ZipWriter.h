#pragma once
// Builds a ZIP archive in memory (libzip).
#include <map>
#include <optional>
#include <string>

// Entries by name, and the archive's comment; the archive is the same bytes for the same entries
// (fixed timestamps).
std::optional<std::string> writeZip(const std::map<std::string, std::string>& entries, const std::string& comment,
                                    std::string* error);
