# Third-party libraries, all from Debian's packages (scripts/install-deps).
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(Boost 1.81 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(LibArchive REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
# The SQL import's database access (unixODBC's driver manager).
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
# The LDAP user import's directory client (OpenLDAP's libldap and liblber).
pkg_check_modules(LDAP REQUIRED IMPORTED_TARGET ldap lber)
# POSIX access-control lists of the configuration helper.
pkg_check_modules(LIBACL REQUIRED IMPORTED_TARGET libacl)
# The systemd notify protocol of the data server run as a service.
pkg_check_modules(LIBSYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(GIF REQUIRED)
# The benchmarks of the network services reuse the tests' benches, which check with GoogleTest's assertions.
if(KORVO_TESTS OR KORVO_BENCH)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
# Another dBASE reader, for the tests of the dBASE writer only.
if(KORVO_TESTS)
  pkg_check_modules(SHAPELIB REQUIRED IMPORTED_TARGET shapelib)
endif()
if(KORVO_BENCH AND NOT KORVO_FUZZ)
  find_package(benchmark REQUIRED)
endif()
# The iCalendar export's writer and reader (libical).
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
# The frames' whole-buffer deflate and inflate (zlib stream format).
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
