# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the test instead of scrolling past. g++ leaves casts of out-of-range
# reals to integers out of "undefined", so they are asked for by name.
option(TIVORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The suites whose code runs on worker threads also run under ThreadSanitizer, in a
# build of their own: it cannot be combined with AddressSanitizer.
option(TIVORA_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)
if(TIVORA_SANITIZE AND TIVORA_SANITIZE_THREADS)
    message(FATAL_ERROR "TIVORA_SANITIZE and TIVORA_SANITIZE_THREADS need separate builds")
endif()
if(TIVORA_SANITIZE)
    set(TIVORA_SANITIZERS address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=${TIVORA_SANITIZERS} -fno-sanitize-recover=undefined,float-cast-overflow
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TIVORA_SANITIZERS})
endif()
if(TIVORA_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
