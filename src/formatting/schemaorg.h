// The schema.org type URLs that reports declare items with (plain http, as the vocabulary
// publishes its type identifiers).
#pragma once

inline constexpr char kSchemaBook[] = "http://schema.org/Book";
inline constexpr char kSchemaPerson[] = "http://schema.org/Person";
inline constexpr char kSchemaOrganization[] = "http://schema.org/Organization";
inline constexpr char kSchemaCreativeWork[] = "http://schema.org/CreativeWork";
