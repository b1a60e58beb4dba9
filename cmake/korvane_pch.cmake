# Precompiled headers keep a clean build of the many small test programs short.
function(korvane_pch target header)
  if(CCACHE_PROGRAM)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  target_precompile_headers(${target} PRIVATE "${header}")
endfunction()

# Test programs share one precompiled header per kind (logic or widgets).
function(korvane_pch_reuse target from)
  if(CCACHE_PROGRAM)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()
