// Brackets around statements that GCC 12 flags with a false -Wrestrict (GCC bug 105329).
#pragma once

// At -O3 GCC 12 inlines std::string's assignment of a one-letter text and warns of a memcpy overlap that
// cannot happen (GCC bug 105329; GCC 13 no longer warns). Other compilers, Clang included (its __GNUC__
// is 4), see nothing here.
#if __GNUC__ == 12 && !defined(__clang__)
#define VANTOREL_GCC12_FALSE_RESTRICT_BEGIN \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define VANTOREL_GCC12_FALSE_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define VANTOREL_GCC12_FALSE_RESTRICT_BEGIN
#define VANTOREL_GCC12_FALSE_RESTRICT_END
#endif
