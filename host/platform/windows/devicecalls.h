// The calls of IDirect3DDevice9 that the host's device passes on to the real device as they
// are: every call but those of IUnknown and the texture stages, which recordingdevice answers
// itself. One entry a call, in the interface's order: X(result, name, (parameters),
// (arguments)).
#pragma once

// Expands a caller's macro X once per forwarded call, with nothing between the entries, so X must
// supply its own semicolons or bodies. Parameters and arguments are parenthesized so that their
// commas stay inside one macro argument: Clear can become "HRESULT Clear(DWORD a, ...)" and
// "device->Clear(a, b, c, d, e, f)". The letters in both lists must match in order.
// SetCursorPosition, SetGammaRamp and GetGammaRamp return void, so X cannot store the result in a
// variable. SetTexture and GetTexture are left out, but the texture stage state calls are in. A //
// comment inside the list would swallow the entries after it.
#define QEM_DEVICE_CALLS(X)                                                                        \
  X(HRESULT, TestCooperativeLevel, (), ())                                                         \
  X(UINT, GetAvailableTextureMem, (), ())                                                          \
  X(HRESULT, EvictManagedResources, (), ())                                                        \
  X(HRESULT, GetDirect3D, (IDirect3D9 * *a), (a))                                                  \
  X(HRESULT, GetDeviceCaps, (D3DCAPS9 * a), (a))                                                   \
  X(HRESULT, GetDisplayMode, (UINT a, D3DDISPLAYMODE * b), (a, b))                                 \
  X(HRESULT, GetCreationParameters, (D3DDEVICE_CREATION_PARAMETERS * a), (a))                      \
  X(HRESULT, SetCursorProperties, (UINT a, UINT b, IDirect3DSurface9 * c), (a, b, c))              \
  X(void, SetCursorPosition, (int a, int b, DWORD c), (a, b, c))                                   \
  X(WINBOOL, ShowCursor, (WINBOOL a), (a))                                                         \
  X(HRESULT, CreateAdditionalSwapChain, (D3DPRESENT_PARAMETERS * a, IDirect3DSwapChain9 * *b),     \
    (a, b))                                                                                        \
  X(HRESULT, GetSwapChain, (UINT a, IDirect3DSwapChain9 * *b), (a, b))                             \
  X(UINT, GetNumberOfSwapChains, (), ())                                                           \
  X(HRESULT, Reset, (D3DPRESENT_PARAMETERS * a), (a))                                              \
  X(HRESULT, Present, (const RECT* a, const RECT* b, HWND c, const RGNDATA* d), (a, b, c, d))      \
  X(HRESULT, GetBackBuffer, (UINT a, UINT b, D3DBACKBUFFER_TYPE c, IDirect3DSurface9 * *d),        \
    (a, b, c, d))                                                                                  \
  X(HRESULT, GetRasterStatus, (UINT a, D3DRASTER_STATUS * b), (a, b))                              \
  X(HRESULT, SetDialogBoxMode, (WINBOOL a), (a))                                                   \
  X(void, SetGammaRamp, (UINT a, DWORD b, const D3DGAMMARAMP* c), (a, b, c))                       \
  X(void, GetGammaRamp, (UINT a, D3DGAMMARAMP * b), (a, b))                                        \
  X(HRESULT, CreateTexture,                                                                        \
    (UINT a, UINT b, UINT c, DWORD d, D3DFORMAT e, D3DPOOL f, IDirect3DTexture9 * *g, HANDLE * h), \
    (a, b, c, d, e, f, g, h))                                                                      \
  X(HRESULT, CreateVolumeTexture,                                                                  \
    (UINT a, UINT b, UINT c, UINT d, DWORD e, D3DFORMAT f, D3DPOOL g,                              \
     IDirect3DVolumeTexture9 * *h, HANDLE * i),                                                    \
    (a, b, c, d, e, f, g, h, i))                                                                   \
  X(HRESULT, CreateCubeTexture,                                                                    \
    (UINT a, UINT b, DWORD c, D3DFORMAT d, D3DPOOL e, IDirect3DCubeTexture9 * *f, HANDLE * g),     \
    (a, b, c, d, e, f, g))                                                                         \
  X(HRESULT, CreateVertexBuffer,                                                                   \
    (UINT a, DWORD b, DWORD c, D3DPOOL d, IDirect3DVertexBuffer9 * *e, HANDLE * f),                \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, CreateIndexBuffer,                                                                    \
    (UINT a, DWORD b, D3DFORMAT c, D3DPOOL d, IDirect3DIndexBuffer9 * *e, HANDLE * f),             \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, CreateRenderTarget,                                                                   \
    (UINT a, UINT b, D3DFORMAT c, D3DMULTISAMPLE_TYPE d, DWORD e, WINBOOL f,                       \
     IDirect3DSurface9 * *g, HANDLE * h),                                                          \
    (a, b, c, d, e, f, g, h))                                                                      \
  X(HRESULT, CreateDepthStencilSurface,                                                            \
    (UINT a, UINT b, D3DFORMAT c, D3DMULTISAMPLE_TYPE d, DWORD e, WINBOOL f,                       \
     IDirect3DSurface9 * *g, HANDLE * h),                                                          \
    (a, b, c, d, e, f, g, h))                                                                      \
  X(HRESULT, UpdateSurface,                                                                        \
    (IDirect3DSurface9 * a, const RECT* b, IDirect3DSurface9* c, const POINT* d), (a, b, c, d))    \
  X(HRESULT, UpdateTexture, (IDirect3DBaseTexture9 * a, IDirect3DBaseTexture9 * b), (a, b))        \
  X(HRESULT, GetRenderTargetData, (IDirect3DSurface9 * a, IDirect3DSurface9 * b), (a, b))          \
  X(HRESULT, GetFrontBufferData, (UINT a, IDirect3DSurface9 * b), (a, b))                          \
  X(HRESULT, StretchRect,                                                                          \
    (IDirect3DSurface9 * a, const RECT* b, IDirect3DSurface9* c, const RECT* d,                    \
     D3DTEXTUREFILTERTYPE e),                                                                      \
    (a, b, c, d, e))                                                                               \
  X(HRESULT, ColorFill, (IDirect3DSurface9 * a, const RECT* b, D3DCOLOR c), (a, b, c))             \
  X(HRESULT, CreateOffscreenPlainSurface,                                                          \
    (UINT a, UINT b, D3DFORMAT c, D3DPOOL d, IDirect3DSurface9 * *e, HANDLE * f),                  \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, SetRenderTarget, (DWORD a, IDirect3DSurface9 * b), (a, b))                            \
  X(HRESULT, GetRenderTarget, (DWORD a, IDirect3DSurface9 * *b), (a, b))                           \
  X(HRESULT, SetDepthStencilSurface, (IDirect3DSurface9 * a), (a))                                 \
  X(HRESULT, GetDepthStencilSurface, (IDirect3DSurface9 * *a), (a))                                \
  X(HRESULT, BeginScene, (), ())                                                                   \
  X(HRESULT, EndScene, (), ())                                                                     \
  X(HRESULT, Clear, (DWORD a, const D3DRECT* b, DWORD c, D3DCOLOR d, float e, DWORD f),            \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, SetTransform, (D3DTRANSFORMSTATETYPE a, const D3DMATRIX* b), (a, b))                  \
  X(HRESULT, GetTransform, (D3DTRANSFORMSTATETYPE a, D3DMATRIX * b), (a, b))                       \
  X(HRESULT, MultiplyTransform, (D3DTRANSFORMSTATETYPE a, const D3DMATRIX* b), (a, b))             \
  X(HRESULT, SetViewport, (const D3DVIEWPORT9* a), (a))                                            \
  X(HRESULT, GetViewport, (D3DVIEWPORT9 * a), (a))                                                 \
  X(HRESULT, SetMaterial, (const D3DMATERIAL9* a), (a))                                            \
  X(HRESULT, GetMaterial, (D3DMATERIAL9 * a), (a))                                                 \
  X(HRESULT, SetLight, (DWORD a, const D3DLIGHT9* b), (a, b))                                      \
  X(HRESULT, GetLight, (DWORD a, D3DLIGHT9 * b), (a, b))                                           \
  X(HRESULT, LightEnable, (DWORD a, WINBOOL b), (a, b))                                            \
  X(HRESULT, GetLightEnable, (DWORD a, WINBOOL * b), (a, b))                                       \
  X(HRESULT, SetClipPlane, (DWORD a, const float* b), (a, b))                                      \
  X(HRESULT, GetClipPlane, (DWORD a, float* b), (a, b))                                            \
  X(HRESULT, SetRenderState, (D3DRENDERSTATETYPE a, DWORD b), (a, b))                              \
  X(HRESULT, GetRenderState, (D3DRENDERSTATETYPE a, DWORD * b), (a, b))                            \
  X(HRESULT, CreateStateBlock, (D3DSTATEBLOCKTYPE a, IDirect3DStateBlock9 * *b), (a, b))           \
  X(HRESULT, BeginStateBlock, (), ())                                                              \
  X(HRESULT, EndStateBlock, (IDirect3DStateBlock9 * *a), (a))                                      \
  X(HRESULT, SetClipStatus, (const D3DCLIPSTATUS9* a), (a))                                        \
  X(HRESULT, GetClipStatus, (D3DCLIPSTATUS9 * a), (a))                                             \
  X(HRESULT, GetTextureStageState, (DWORD a, D3DTEXTURESTAGESTATETYPE b, DWORD * c), (a, b, c))    \
  X(HRESULT, SetTextureStageState, (DWORD a, D3DTEXTURESTAGESTATETYPE b, DWORD c), (a, b, c))      \
  X(HRESULT, GetSamplerState, (DWORD a, D3DSAMPLERSTATETYPE b, DWORD * c), (a, b, c))              \
  X(HRESULT, SetSamplerState, (DWORD a, D3DSAMPLERSTATETYPE b, DWORD c), (a, b, c))                \
  X(HRESULT, ValidateDevice, (DWORD * a), (a))                                                     \
  X(HRESULT, SetPaletteEntries, (UINT a, const PALETTEENTRY* b), (a, b))                           \
  X(HRESULT, GetPaletteEntries, (UINT a, PALETTEENTRY * b), (a, b))                                \
  X(HRESULT, SetCurrentTexturePalette, (UINT a), (a))                                              \
  X(HRESULT, GetCurrentTexturePalette, (UINT * a), (a))                                            \
  X(HRESULT, SetScissorRect, (const RECT* a), (a))                                                 \
  X(HRESULT, GetScissorRect, (RECT * a), (a))                                                      \
  X(HRESULT, SetSoftwareVertexProcessing, (WINBOOL a), (a))                                        \
  X(WINBOOL, GetSoftwareVertexProcessing, (), ())                                                  \
  X(HRESULT, SetNPatchMode, (float a), (a))                                                        \
  X(float, GetNPatchMode, (), ())                                                                  \
  X(HRESULT, DrawPrimitive, (D3DPRIMITIVETYPE a, UINT b, UINT c), (a, b, c))                       \
  X(HRESULT, DrawIndexedPrimitive, (D3DPRIMITIVETYPE a, INT b, UINT c, UINT d, UINT e, UINT f),    \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, DrawPrimitiveUP, (D3DPRIMITIVETYPE a, UINT b, const void* c, UINT d), (a, b, c, d))   \
  X(HRESULT, DrawIndexedPrimitiveUP,                                                               \
    (D3DPRIMITIVETYPE a, UINT b, UINT c, UINT d, const void* e, D3DFORMAT f, const void* g,        \
     UINT h),                                                                                      \
    (a, b, c, d, e, f, g, h))                                                                      \
  X(HRESULT, ProcessVertices,                                                                      \
    (UINT a, UINT b, UINT c, IDirect3DVertexBuffer9 * d, IDirect3DVertexDeclaration9 * e,          \
     DWORD f),                                                                                     \
    (a, b, c, d, e, f))                                                                            \
  X(HRESULT, CreateVertexDeclaration,                                                              \
    (const D3DVERTEXELEMENT9* a, IDirect3DVertexDeclaration9** b), (a, b))                         \
  X(HRESULT, SetVertexDeclaration, (IDirect3DVertexDeclaration9 * a), (a))                         \
  X(HRESULT, GetVertexDeclaration, (IDirect3DVertexDeclaration9 * *a), (a))                        \
  X(HRESULT, SetFVF, (DWORD a), (a))                                                               \
  X(HRESULT, GetFVF, (DWORD * a), (a))                                                             \
  X(HRESULT, CreateVertexShader, (const DWORD* a, IDirect3DVertexShader9** b), (a, b))             \
  X(HRESULT, SetVertexShader, (IDirect3DVertexShader9 * a), (a))                                   \
  X(HRESULT, GetVertexShader, (IDirect3DVertexShader9 * *a), (a))                                  \
  X(HRESULT, SetVertexShaderConstantF, (UINT a, const float* b, UINT c), (a, b, c))                \
  X(HRESULT, GetVertexShaderConstantF, (UINT a, float* b, UINT c), (a, b, c))                      \
  X(HRESULT, SetVertexShaderConstantI, (UINT a, const int* b, UINT c), (a, b, c))                  \
  X(HRESULT, GetVertexShaderConstantI, (UINT a, int* b, UINT c), (a, b, c))                        \
  X(HRESULT, SetVertexShaderConstantB, (UINT a, const WINBOOL* b, UINT c), (a, b, c))              \
  X(HRESULT, GetVertexShaderConstantB, (UINT a, WINBOOL * b, UINT c), (a, b, c))                   \
  X(HRESULT, SetStreamSource, (UINT a, IDirect3DVertexBuffer9 * b, UINT c, UINT d), (a, b, c, d))  \
  X(HRESULT, GetStreamSource, (UINT a, IDirect3DVertexBuffer9 * *b, UINT * c, UINT * d),           \
    (a, b, c, d))                                                                                  \
  X(HRESULT, SetStreamSourceFreq, (UINT a, UINT b), (a, b))                                        \
  X(HRESULT, GetStreamSourceFreq, (UINT a, UINT * b), (a, b))                                      \
  X(HRESULT, SetIndices, (IDirect3DIndexBuffer9 * a), (a))                                         \
  X(HRESULT, GetIndices, (IDirect3DIndexBuffer9 * *a), (a))                                        \
  X(HRESULT, CreatePixelShader, (const DWORD* a, IDirect3DPixelShader9** b), (a, b))               \
  X(HRESULT, SetPixelShader, (IDirect3DPixelShader9 * a), (a))                                     \
  X(HRESULT, GetPixelShader, (IDirect3DPixelShader9 * *a), (a))                                    \
  X(HRESULT, SetPixelShaderConstantF, (UINT a, const float* b, UINT c), (a, b, c))                 \
  X(HRESULT, GetPixelShaderConstantF, (UINT a, float* b, UINT c), (a, b, c))                       \
  X(HRESULT, SetPixelShaderConstantI, (UINT a, const int* b, UINT c), (a, b, c))                   \
  X(HRESULT, GetPixelShaderConstantI, (UINT a, int* b, UINT c), (a, b, c))                         \
  X(HRESULT, SetPixelShaderConstantB, (UINT a, const WINBOOL* b, UINT c), (a, b, c))               \
  X(HRESULT, GetPixelShaderConstantB, (UINT a, WINBOOL * b, UINT c), (a, b, c))                    \
  X(HRESULT, DrawRectPatch, (UINT a, const float* b, const D3DRECTPATCH_INFO* c), (a, b, c))       \
  X(HRESULT, DrawTriPatch, (UINT a, const float* b, const D3DTRIPATCH_INFO* c), (a, b, c))         \
  X(HRESULT, DeletePatch, (UINT a), (a))                                                           \
  X(HRESULT, CreateQuery, (D3DQUERYTYPE a, IDirect3DQuery9 * *b), (a, b))
