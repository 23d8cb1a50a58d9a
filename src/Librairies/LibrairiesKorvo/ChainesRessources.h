// Resource strings: every user-visible text is a named constant Unit_RS_Name holding its French text,
// read through LireChaine so that the translation dictionary can substitute the active language.
#pragma once

#include <string>

namespace korvo {

struct TChaineRessource {
  const char* Nom;    // "Unit_RS_Name", the key of its translations
  const char* Texte;  // the French text
};

// Declares `Unite_RS_Nom` with its French text: KORVO_RS(ConteneurListes, IndexHorsLimites, "Index hors limites").
#define KORVO_RS(Unite, Nom, Texte) \
  inline constexpr ::korvo::TChaineRessource Unite##_RS_##Nom { #Unite "_RS_" #Nom, Texte }

// The text of a resource string in the active language (the French text when no translation is loaded).
std::string LireChaine(const TChaineRessource& chaine);

// The translation hook, installed by the translation dictionary; it answers false when it has no translation.
// It may be called on any thread, so the dictionary behind it locks.
using TTraducteurChaines = bool (*)(const TChaineRessource& chaine, std::string& traduction);
void InstallerTraducteurChaines(TTraducteurChaines traducteur);

}  // namespace korvo
