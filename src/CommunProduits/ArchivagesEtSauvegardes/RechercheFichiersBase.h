// The search of base files on a disk, without its window: the patterns typed, the breadth-first walk of the folder
// tree under a root one folder at a time (so that the caller lets its window breathe between folders), the result
// table with its four orders, the texts of a line, and the deletion of a found file. Symbolic links are neither
// followed nor listed, so a loop of links ends; only regular files are listed. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

KORVO_RS(RechercheFichiersBase, FichiersTrouvesSur, "fichier(s) trouvé(s) sur");
KORVO_RS(RechercheFichiersBase, DossiersParcourus, "dossiers parcourus.");
KORVO_RS(RechercheFichiersBase, DossiersParcourusStoppee, "dossiers parcourus (recherche stoppée...)");

// "*.zek;*.sauv;*.bak;*.arch.zip".
std::string MotifsParDefautRecherche();
// Split at ";" and at blanks, quoted parts kept whole; a pattern with neither "." nor "*" gets "*.*" ("Lycee" gives
// "Lycee*.*").
std::vector<std::string> DecouperMotifs(const std::string& ATexte);
// Whether the name matches one of the patterns ("*" and "?", case ignored as on the disks the product came from;
// "*.*" needs a dot).
bool CorrespondAuxMotifs(const std::string& ANom, const std::vector<std::string>& AMotifs);
// The folder without empty parts nor a trailing "/": "/bases/" gives "/bases"; the root stays "/".
std::string NormaliserDossier(const std::string& ADossier);
// Below 1024 bytes the number; otherwise (size div 1024) + 1 and "Ko", with a blank after a sort ("2Ko", "2 Ko").
std::string TexteTaille(int64_t ATaille, bool AApresTri);
// Whether the lower-cased path holds ".zek", ".sauv", ".bak" or ".arch.zip".
bool CheminBaseOuvrable(const std::string& AChemin);
// Whether the extension is exactly ".zip" (case kept): a zip to extract before opening.
bool ExtensionZipExacte(const std::string& AChemin);
// Deletes the file only when it is a regular file (no folder, no link) whose name matches the patterns; false
// otherwise or when the deletion fails.
bool SupprimerFichierTrouve(const std::string& AChemin, const std::vector<std::string>& AMotifs);

struct TypeLigne {
  std::string Nom;
  std::string Dossier;
  int64_t Taille = 0;
  TDateTime DateModif;
};

enum class TypeOrdreLigne : uint8_t { Nom, Dossier, Taille, DateModif };

// The results of one search.
class TXiLigne {
 public:
  void Ajouter(TypeLigne ALigne) { FLignes.push_back(std::move(ALigne)); }
  size_t Nombre() const { return FLignes.size(); }
  const TypeLigne& Ligne(size_t AIndice) const { return FLignes[AIndice]; }
  // The indices in the order: names and folders by the French collation ignoring case, sizes smallest first, dates
  // oldest first; equal keys in the order found.
  std::vector<size_t> Ordre(TypeOrdreLigne AOrdre) const;

 private:
  std::vector<TypeLigne> FLignes;
};

class TRechercheFichiersBase {
 public:
  TRechercheFichiersBase(std::string ARacine, std::vector<std::string> AMotifs);

  // Walks the next folder (the root first, then each level in turn); false once every folder was walked or the
  // search was stopped. A folder that cannot be listed gives nothing.
  bool Etape();
  void Arreter() { FArret = true; }
  bool Arretee() const { return FArret; }
  bool Terminee() const { return FArret || (FRacineFaite && FEnCours.empty() && FSuivants.empty()); }

  int32_t NombreFichiers() const { return FNombreFichiers; }
  int32_t NombreDossiers() const { return FNombreDossiers; }
  // "N fichier(s) trouvé(s) sur M dossiers parcourus." (or "(recherche stoppée...)" after a stop).
  std::string TexteStatut() const;
  const TXiLigne& Resultats() const { return FResultats; }
  // The lines added by the last step.
  size_t PremiereLigneNouvelle() const { return FPremiereNouvelle; }

 private:
  void Parcourir(const std::string& ADossier);

  std::string FRacine;
  std::vector<std::string> FMotifs;
  std::deque<std::string> FEnCours, FSuivants;
  bool FRacineFaite = false;
  bool FArret = false;
  int32_t FNombreFichiers = 0;
  int32_t FNombreDossiers = 0;
  size_t FPremiereNouvelle = 0;
  TXiLigne FResultats;
};

}  // namespace korvo
