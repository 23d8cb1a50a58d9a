#include "http/offuscation/NomsRessourcesWeb.h"

namespace korvo {

namespace {

void RemplacerTout(std::string& texte, std::string_view de, std::string_view par) {
  size_t position = 0;
  while ((position = texte.find(de, position)) != std::string::npos) {
    texte.replace(position, de.size(), par);
    position += par.size();
  }
}

}  // namespace

std::string NomRessourceWeb(std::string_view ANomInstance, std::string_view ACheminRelatif) {
  constexpr std::string_view racine = "wwwroot";
  std::string_view chemin = ACheminRelatif;
  if (chemin.size() > racine.size() && (chemin[racine.size()] == '\\' || chemin[racine.size()] == '/')) {
    bool egal = true;
    for (size_t i = 0; i < racine.size() && egal; ++i) egal = (chemin[i] | 0x20) == racine[i];
    if (egal) chemin.remove_prefix(racine.size() + 1);
  }
  std::string nom(ANomInstance);
  nom += '_';
  nom += chemin;
  for (char& c : nom) {
    if (c == '\\' || c == '/' || c == '.')
      c = '_';
    else if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  RemplacerTout(nom, "+", "_PLUS_");
  RemplacerTout(nom, "-", "_MOINS_");
  return nom;
}

std::string DecoderNomFichierDeclare(std::string_view ANom) {
  std::string nom(ANom);
  RemplacerTout(nom, "_PLUS_", "+");
  RemplacerTout(nom, "_MOINS_", "-");
  return nom;
}

}  // namespace korvo
