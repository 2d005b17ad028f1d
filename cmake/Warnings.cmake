# Every target of the project builds with the same strict warnings.
function(tivora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                                             -Wold-style-cast -Werror)
endfunction()
