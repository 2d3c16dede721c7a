# Builds the test tools named ($@: quiz_facts, picture_tool) from the source tree into $AUTOPKGTEST_TMP/tools,
# beside the installed program, which itself comes from the package; sourced by the tests.
tools=${AUTOPKGTEST_TMP:?}/tools
cmake -S . -B "$tools" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
for target in "$@"; do cmake --build "$tools" -j3 --target "$target" >/dev/null; done
export QUIZ_FACTS=$tools/tests/support/quiz_facts PICTURE_TOOL=$tools/tests/support/picture_tool
