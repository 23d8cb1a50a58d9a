// TContenuAffAdresseIP: the content of the host-address list of the publication frames: one column "Adresse IP", one
// row per address of the data server's record (or, for a secondary server, of its record), refilled from the copy of
// the user base. A new row, an edited row and deleted rows send the whole list, always as a sorted set without
// duplicates, through IServiceServeurDonnees (data server) or IServiceServeurSecondaire (secondary server); an
// invalid or duplicate address is refused with its message and sends nothing; a refused call leaves a journal line
// and its message. No Qt header. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ContenuAffAdresseIP, Titre, "Adresse IP");
KORVO_RS(ContenuAffAdresseIP, CreationImpossible, "Création impossible !");
KORVO_RS(ContenuAffAdresseIP, ModificationImpossible, "Modification impossible !");
KORVO_RS(ContenuAffAdresseIP, SuppressionImpossible, "Suppression impossible !");
KORVO_RS(ContenuAffAdresseIP, SuppressionRefusee, "Impossible de supprimer cette adresse IP");

class TContenuAffAdresseIP : public TContenuSelec {
  KORVO_CLASSE(TContenuAffAdresseIP, TContenuSelec)
 public:
  // One of the two numbers is set: the data server's, else the secondary server's.
  TContenuAffAdresseIP(uint32_t AServeurDonnees, uint32_t AServeurSecondaire);

  const std::vector<std::string>& Adresses() const { return FAdresses; }
  // The addresses read again from the record.
  void Relire();

  // A new row's text (trimmed, blanks removed); true when the new list was stored.
  bool AjouterAdresse(const std::string& ATexte);
  // Row ARang's new text; true when the new list was stored (false also when unchanged).
  bool ModifierAdresse(int32_t ARang, const std::string& ATexte);
  // The rows given are dropped; false (the deletion refused) when the call failed.
  bool SupprimerAdresses(const std::vector<int32_t>& ARangs);

  // The in-place entry over a cell (empty text for the new row): true with the text once validated. Without it no
  // row is created or edited.
  std::function<bool(TModeleListeSelec* ASender, const TRectControle& ARect, std::string& ATexte)> SaisieCellule;

  // The new row and an edited row: the entry, then AjouterAdresse or ModifierAdresse (1 when stored).
  uint8_t Editer(TModeleListeSelec* Sender, TypeModeEditionSelec Mode, int32_t Ligne, int32_t Colonne,
                 TRectControle& Rect) override;
  bool Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) override;
  TypeEtatValidation Remplir(TModeleListeSelec* Sender, TIntegerDynArray& Coches, TIntegerDynArray& Decoches,
                             int32_t& NbLignes, bool Conserver) override;
  void GetTexte(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                std::string& Texte) override;
  void TexteTitre(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte) override;
  bool Supprimer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes) override;
  // The selected rows' addresses joined by ", ".
  std::string TexteSelection(const std::vector<int32_t>& ALignes) const;

 private:
  bool Envoyer(const std::vector<std::string>& AAdresses, const char* AAction);

  uint32_t FServeurDonnees;
  uint32_t FServeurSecondaire;
  std::vector<std::string> FAdresses;
};

}  // namespace korvo
