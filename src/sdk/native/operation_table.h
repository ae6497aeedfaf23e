#pragma once

// Each API of the native library lists its operations once, as rows of
//
//     X(result, name, (parameters), (arguments))
//
// from which its interface, its proxy and its facade are spelled out.

#define DECLARE_INTERFACE_OPERATION(Result, name, parameters, arguments) virtual Result name parameters = 0;
#define DECLARE_PROXY_OPERATION(Result, name, parameters, arguments) Result name parameters override;

/// For the facade's namespace, whose `Api()` is the proxy.
#define DEFINE_FACADE_OPERATION(Result, name, parameters, arguments) \
    inline Result name parameters { return Api().name arguments; }
