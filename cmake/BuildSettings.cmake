# Settings fixed when the app is built. They reach the code through one generated
# header that only the executable's wiring includes; the layers below take them as
# constructor arguments so tests can point them elsewhere.
set(TIVORA_SYNC_URL "https://sync.tivora.app/api/v1" CACHE STRING "Base address of the sync service")
set(TIVORA_PING_HOST "sync.tivora.app" CACHE STRING "Host whose /ping address tells whether the sync service is reachable")
set(TIVORA_PASSWORD_KEY "" CACHE STRING "128-bit key (32 hex digits) that enciphers the stored account password")
set(TIVORA_HELP_URL "https://help.tivora.app/phone/v1/" CACHE STRING "Address of the online help the settings open")
set(TIVORA_ACCOUNT_URL "https://tivora.app" CACHE STRING "The account service's web site; its page /recover resets a password")
set(TIVORA_FORM_FACTOR "phone" CACHE STRING "Form factor the usage reports name: phone, tablet, desktop or web")
set(TIVORA_ANALYTICS_PHONE "" CACHE STRING "Usage-analytics property of the phone form factor")
set(TIVORA_ANALYTICS_TABLET "" CACHE STRING "Usage-analytics property of the tablet form factor")
set(TIVORA_ANALYTICS_DESKTOP "" CACHE STRING "Usage-analytics property of the desktop form factor")
set(TIVORA_ANALYTICS_WEB "" CACHE STRING "Usage-analytics property of the web form factor")

# Without an explicit key, one random key is made once per build tree and kept there,
# so no key is ever committed and a rebuild can still read what it stored.
if(TIVORA_PASSWORD_KEY STREQUAL "")
    set(key_file ${CMAKE_BINARY_DIR}/password_key.txt)
    if(NOT EXISTS ${key_file})
        file(READ /dev/urandom random_bytes LIMIT 16 HEX)
        file(WRITE ${key_file} "${random_bytes}")
    endif()
    file(READ ${key_file} TIVORA_EFFECTIVE_PASSWORD_KEY)
    string(STRIP "${TIVORA_EFFECTIVE_PASSWORD_KEY}" TIVORA_EFFECTIVE_PASSWORD_KEY)
else()
    set(TIVORA_EFFECTIVE_PASSWORD_KEY "${TIVORA_PASSWORD_KEY}")
endif()
string(LENGTH "${TIVORA_EFFECTIVE_PASSWORD_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT TIVORA_EFFECTIVE_PASSWORD_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "TIVORA_PASSWORD_KEY must be 32 hexadecimal digits")
endif()

# The settings open these pages in the browser: only over https.
foreach(address_setting TIVORA_HELP_URL TIVORA_ACCOUNT_URL)
    if(NOT ${address_setting} MATCHES "^https://[^/ ]+")
        message(FATAL_ERROR "${address_setting} must be an https address")
    endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/app/BuildSettings.h @ONLY)
add_library(tivora_build_settings INTERFACE)
target_include_directories(tivora_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
