// Names that the Windows headers define as macros and that the host's own code uses as
// names: rpcndr.h (which <d3d9.h> and <windows.h> bring in) defines small as char, and the
// host has a text scene called small (dxscene::_small, hoststate::small).
// No include guard: included after each system header that may define them.
#undef small
