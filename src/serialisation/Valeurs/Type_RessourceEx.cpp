#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

template class TypeEnsemble<TypeRessourceEx, TOrdreRessourceEx>;

namespace {

const char* NomGenreRessourceEx(int32_t AGenre) {
  switch (AGenre) {
    case ProfesseurEx:
      return "ProfesseurEx";
    case GroupeEx:
      return "GroupeEx";
    case ClasseEx:
      return "ClasseEx";
    case PartieEx:
      return "PartieEx";
    case SalleEx:
      return "SalleEx";
    case EleveEx:
      return "EleveEx";
    case PartitionEx:
      return "PartitionEx";
    case InvalideEx:
      return "InvalideEx";
    default:
      return "";
  }
}

}  // namespace

std::string NomsGenresRessourcesEx(TypeGenresRessourcesEx AGenres) {
  std::string texte;
  for (int32_t g = ProfesseurEx; g <= InvalideEx; ++g) {
    const std::string nom = (AGenres >> g) & 1u ? NomGenreRessourceEx(g) : "";
    if (nom.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += nom;
  }
  return texte;
}

}  // namespace korvo
