# FFmpeg from Debian's development packages: the video writer and reader of the kernel library.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavformat libavcodec libavutil libswscale)
add_library(FFmpeg::FFmpeg ALIAS PkgConfig::FFMPEG)
