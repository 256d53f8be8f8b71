// How ACE is built for the plug-ins. Its own headers include this file by name.
#pragma once

// The sockets that one reactor can watch. It must be set before Winsock's header is read.
#define FD_SETSIZE 4096

// Addresses of either family, "192.0.2.7:4000" or "[2001:db8::7]:4000".
#define ACE_HAS_IPV6

// We are a guest in the host's process: nothing is printed, and no assertion ends it.
#define ACE_NLOGGING
#define ACE_NDEBUG

#include "ace/config-win32.h"
