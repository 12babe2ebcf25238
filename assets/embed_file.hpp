// Building a file's bytes into the program: the assembler copies the file into read-only data, between
// a start and an end label, so nothing reads or decodes it at run time.
#pragma once

// Labels SYMBOL_start and SYMBOL_end around the bytes of the file at PATH (string literals), the start
// aligned to ALIGN bytes. The labels are hidden: they stay inside the program.
#define VANTOREL_EMBED_FILE(symbol, path, align) \
  asm(".section .rodata\n"                       \
      ".balign " align                           \
      "\n"                                       \
      ".globl " symbol                           \
      "_start\n"                                 \
      ".hidden " symbol "_start\n" symbol        \
      "_start:\n"                                \
      ".incbin \"" path                          \
      "\"\n"                                     \
      ".globl " symbol                           \
      "_end\n"                                   \
      ".hidden " symbol "_end\n" symbol          \
      "_end:\n"                                  \
      ".previous\n")
