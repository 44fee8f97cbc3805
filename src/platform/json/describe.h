#pragma once

// Makes a struct or an enumeration known to the JSON reader and writer. Each macro stands after the type, in the
// type's namespace:
//
//   struct Prize { int Coins = 0; QString Title; };
//   ZELMORA_RECORD(Prize, Coins, Title);
//
// Members travel under the names and in the order given, a derived record's own before those of its base. One macro
// takes at most 52 names.
//
// moc cannot parse Boost's headers and has no use for the descriptions.
#ifdef Q_MOC_RUN
#define ZELMORA_RECORD(...)
#define ZELMORA_DERIVED_RECORD(...)
#define ZELMORA_COMPOSED_RECORD(...)
#define ZELMORA_ENUM(...)
#else
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#define ZELMORA_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
#define ZELMORA_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
/// A record that is nothing but its bases: the way past the limit of names.
#define ZELMORA_COMPOSED_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (__VA_ARGS__), ())

/// Only for an enumeration whose names are needed (`EnumName`): any enumeration travels as its code without it.
#define ZELMORA_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
#endif
