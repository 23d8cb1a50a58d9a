// The import that counts what it created and modified per kind of entity and writes the French report shown at the
// end of an import.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ImportAvecRapport, ImportAucuneDonneeTraitee, "Aucune nouvelle donnée n'a été importée");
KORVO_RS(ImportAvecRapport, ImportAutreDonneeTraitee, "Autre donnée créée ou modifiée");
KORVO_RS(ImportAvecRapport, ImportAutresDonneesTraitees, "Autres données créées ou modifiées");
KORVO_RS(ImportAvecRapport, ImportUneLigneIgnoree, "Une ligne a été ignorée");
KORVO_RS(ImportAvecRapport, ImportPlusieursLignesIgnorees, "%d lignes ont été ignorées");
KORVO_RS(ImportAvecRapport, ImportUneLigneEnErreur, "Une ligne n'a pas été traitée correctement");
KORVO_RS(ImportAvecRapport, ImportPlusieursLignesEnErreurs, "%d lignes n'ont pas étés traitées correctement");

// The sentences of one entity: one or several created ("%d" the count), one or several modified; null when absent.
struct TypeMessageRapportImport {
  std::string Entite;
  const TChaineRessource* Cree = nullptr;
  const TChaineRessource* Crees = nullptr;
  const TChaineRessource* Modif = nullptr;
  const TChaineRessource* Modifs = nullptr;
};

struct TEntitePourRapport {
  bool FEstEntitePrincipale = false;
  int32_t FNbCreation = 0;
  int32_t FNbModification = 0;
};

class TImportAvecRapport : public TImport {
  KORVO_CLASSE(TImportAvecRapport, TImport)
 public:
  TypeCodeValidationImportExport CodeErreur() const { return FCodeErreur; }
  void SetCodeErreur(TypeCodeValidationImportExport AValeur) { FCodeErreur = AValeur; }
  int32_t NbLignesErreurs() const { return FNbLignesErreurs; }
  void SetNbLignesErreurs(int32_t AValeur) { FNbLignesErreurs = AValeur; }

  // Keeps a copy of the table's sentences.
  void InitialiserTexteRapport(const std::vector<TypeMessageRapportImport>& AMessages) {
    FListeMessageRapportImport = AMessages;
  }
  // Empties the counts: entities, ignored lines, lines in error; the error code goes to -1.
  void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
  // Adds AIncrement to an entity's creations or modifications; a new entity takes the main flag given, an entity
  // already counted keeps its own. Names are matched without regard to case.
  void AjouterCreationEntite(const std::string& AEntite, bool AEstPrincipale, int32_t AIncrement);
  void AjouterModificationEntite(const std::string& AEntite, bool AEstPrincipale, int32_t AIncrement);
  // One creation of each named entity, secondary when new.
  void AjouterCreationAutresEntites(const TypeListeString& AEntites);
  // The report, lines ended by CR LF; it begins with a line break when entities were counted.
  std::string RecupererRapportFinal() const;

  // The counts as they stand, and their return to such a state (a refused line's counts undone): every entity
  // takes its former counts back, or goes when it was not counted then, except those AGarder keeps as they are.
  using TypeEtatRapport = std::vector<std::pair<std::string, TEntitePourRapport>>;
  TypeEtatRapport EtatRapport() const;
  void RestaurerRapport(const TypeEtatRapport& AEtat, const std::function<bool(const std::string&)>& AGarder);

 protected:
  std::vector<TypeMessageRapportImport> FListeMessageRapportImport;
  TypeCodeValidationImportExport FCodeErreur = -1;
  int32_t FNbLignesErreurs = 0;

 private:
  TEntitePourRapport& Entite(const std::string& AEntite, bool AEstPrincipale);
  std::string Phrase(const std::string& AEntite, int32_t ANombre, bool ACreation) const;
  // In the order of their first count; created by the first InitialiserImport (or the first count before it).
  std::unique_ptr<std::vector<std::pair<std::string, TEntitePourRapport>>> FRapportFinal;
};

}  // namespace korvo
