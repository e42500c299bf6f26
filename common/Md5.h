#pragma once
// MD5 digests as 32 lowercase hex characters (store digests, picture-cache names).
#include <string>

class Md5 {
public:
    static std::string hex(const std::string& bytes);
};
