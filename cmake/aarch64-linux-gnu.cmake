# Builds for 64-bit ARM on a Debian host with the arm64 architecture added (see scripts/cross), and runs what it built
# under qemu-user. TOPPLETOWN_CROSS_LIBRARIES is a folder of libraries that the host could not take beside its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
if(TOPPLETOWN_CROSS_LIBRARIES)
    list(APPEND CMAKE_LIBRARY_PATH ${TOPPLETOWN_CROSS_LIBRARIES})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E LD_LIBRARY_PATH=${TOPPLETOWN_CROSS_LIBRARIES})
endif()
