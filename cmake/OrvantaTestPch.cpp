// The source of the target that precompiles the tests' shared header; it holds no code.
