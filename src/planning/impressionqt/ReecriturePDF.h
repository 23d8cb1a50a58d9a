// The rewriting of a PDF document by libqpdf: producer and author, and AES-256 encryption with the passwords and
// the printing right given. The unit is compiled as C++17 without the library's precompiled header (libqpdf 11.3's
// headers do not compile as C++20 with clang), so this header holds only standard types.
#pragma once

#include <string>

namespace korvo {

struct TReecriturePDF {
  std::string Producteur;
  std::string Auteur;
  bool Chiffrer = false;
  // Not kept beyond the call by the rewriting.
  const std::string* MotDePasseUtilisateur = nullptr;
  const std::string* MotDePasseProprietaire = nullptr;
  bool ImpressionAutorisee = true;
};

// The rewritten document; raises std::runtime_error (libqpdf's own errors) when the document cannot be read.
std::string ReecrirePDF(const std::string& ABrut, const TReecriturePDF& AReecriture);

}  // namespace korvo
