# Writes the service worker from its template: the names of the files it
# keeps, and a cache name made from their contents.
#   cmake -DTEMPLATE=sw.js.in -DOUTPUT=sw.js -DFILES="a;b;..." -P service_worker.cmake
set(_hashes "")
set(_names "")
foreach(file ${FILES})
  file(SHA256 ${file} _hash)
  get_filename_component(_name ${file} NAME)
  string(APPEND _hashes "${_hash} ${_name}\n")
  string(APPEND _names "  '${_name}',\n")
endforeach()
string(SHA256 _build "${_hashes}")
string(SUBSTRING ${_build} 0 16 TABELOR_SITE_BUILD)
set(TABELOR_SITE_FILES "${_names}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
