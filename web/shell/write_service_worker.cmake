# Writes the service worker once the pages are built: its cache version is the project's version and a
# digest of every cached file, so that any change of a page gives browsers a new worker and a new cache.
# Run as cmake -DTEMPLATE=... -DOUTPUT=... -DSITE=<site folder> -DVERSION=... -DFILES=a|b|c -P <this file>
string(REPLACE "|" ";" FILES "${FILES}")
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING "${site_digest}" 0 12 site_digest)
set(GAS_CACHE_VERSION "${VERSION}-${site_digest}")

set(GAS_CACHED_FILES "\"./\"")
foreach(file IN LISTS FILES)
  string(APPEND GAS_CACHED_FILES ", \"${file}\"")
endforeach()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
