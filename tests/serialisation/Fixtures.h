// Byte fixtures of the binary form (results, errors, serialisable exceptions, parameters), shared by the
// round-trip and truncation tests and by the fuzz corpus.
#pragma once

#include <string>
#include <vector>

#include "OctetsEssai.h"

namespace korvo::tests {

// What a fixture holds, i.e. which reader reads it back.
enum class TGenreFixture { Resultat, Exception, Parametre };

struct TFixture {
  std::string Nom;
  TGenreFixture Genre;
  bool AvecTaille;  // written by TBinaryFormatterWithSize
  Octets Donnees;
};

// Written by the formatter from live objects (the serialisation library must be initialised).
std::vector<TFixture> Fixtures();

// Reads a fixture's bytes with the reader of its kind and answers a short description of what was read;
// raises what the reader raises.
std::string LireFixture(TGenreFixture genre, bool avecTaille, const Octets& octets);

}  // namespace korvo::tests
