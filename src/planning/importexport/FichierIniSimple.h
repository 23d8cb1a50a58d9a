// TFichierIniSimple: a small INI file ("[Section]" lines, "Cle=Valeur" lines, ";" or "#" comments), read whole
// and written back whole over the file (RemplacerFichier: a reader sees the old text or the new). Sections and keys
// are compared without regard to ASCII case; lines it does not understand are kept as they are, and a leading UTF-8
// byte order mark is written back. Not shared between threads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

class TFichierIniSimple {
 public:
  // The largest file read (a larger one is read as empty and never written over).
  static constexpr int64_t TailleMaximum = int64_t{1} << 20;

  TFichierIniSimple() = default;
  // Reads the file when it exists (missing: empty).
  explicit TFichierIniSimple(std::string AChemin);
  void Analyser(std::string_view ATexte);

  std::string Lire(std::string_view ASection, std::string_view ACle, std::string_view ADefaut) const;
  // Sets the key (the section added at the end when missing) and writes the file; false when it could not be
  // written (or the file was too large to be read).
  bool Ecrire(std::string_view ASection, std::string_view ACle, std::string_view AValeur);
  std::string Texte() const;
  const std::string& Chemin() const { return FChemin; }

 private:
  struct TLigne {
    std::string Section;  // of a "[...]" line
    std::string Cle, Valeur;
    std::string Brute;  // any other line
    bool EstSection = false, EstCle = false;
  };
  std::string FChemin;
  std::vector<TLigne> FLignes;
  bool FTropGrand = false;
  bool FMarqueOrdre = false;  // the text began with a UTF-8 byte order mark
};

}  // namespace korvo
