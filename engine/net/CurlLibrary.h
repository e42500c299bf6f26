#pragma once
// libcurl, opened on the first transfer rather than at start: it and its TLS, SSH, LDAP and
// Kerberos dependencies are some thirty shared objects, which a start that does not reach the
// network (headless, the tools) should not have to load.
#include <curl/curl.h>

namespace engine::net {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;

    // The library, opened and globally initialised once (any thread); null when it or one of its
    // functions is missing.
    static const CurlLibrary* load();
};

}  // namespace engine::net
