# The JDK that builds and tests the JNI library: jni.h, javac and libjvm, all from the javac found on the path,
# so that no other Java installation on the machine is mixed in.

if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(TEAHOUSE_JAVAC javac REQUIRED)
  file(REAL_PATH "${TEAHOUSE_JAVAC}" javac_path)
  cmake_path(GET javac_path PARENT_PATH javac_bin)
  cmake_path(GET javac_bin PARENT_PATH jdk_home)
  set(JAVA_HOME "${jdk_home}" CACHE PATH "The JDK that builds and tests the JNI library")
endif()

find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
