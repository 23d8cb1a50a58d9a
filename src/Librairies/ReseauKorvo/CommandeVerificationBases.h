// The comparison saves: the data server has every copy of its served base written to one folder, so that the copies
// can be compared outside the program. TCommandeEnregistrerBaseClientEtServeur writes the copy of one loaded base
// wherever it runs; TOrdreDemanderEnregistrementBaseClientEtServeur, run on the server for a logged administrator (or
// by the server itself), sends that command to the logged clients, runs it for the served base and, when asked, for
// the served base as re-read from its file.
//
// The folder an order carries is relative: it is placed below this process's comparison root (CheminConfine), and
// a folder that is refused, has no root or cannot be written gives way to the program's private temporary folder.
// Files are written with mode 0600, folders created with mode 0700. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/OrdreReseau.h"

namespace korvo {

KORVO_RS(CommandeVerificationBases, Refus,
         "Enregistrement des bases pour comparaison refusé : réservé à un administrateur connecté");
KORVO_RS(CommandeVerificationBases, RepertoireRefuse,
         "Enregistrement des bases pour comparaison refusé : répertoire hors de la racine des comparaisons : %s");
KORVO_RS(CommandeVerificationBases, BaseAbsente, "Aucune base chargée au rang %d");
KORVO_RS(CommandeVerificationBases, GenreInconnu, "Genre de copie inconnu : %s");
KORVO_RS(CommandeVerificationBases, AucunRepertoire, "Aucun répertoire où enregistrer la copie de la base %s");
KORVO_RS(CommandeVerificationBases, EcritureImpossible, "Écriture de %s impossible : %s");

inline constexpr const char* kCopieMemoire = "MEMOIRE";
inline constexpr const char* kCopieFichier = "FICHIER";

// The folder below which the comparison folders of this process are placed (an absolute path, made with mode 0700 at
// the first comparison when missing; empty: none, every copy then goes to the private temporary folder).
void SetRacineComparaisonBases(const std::string& racine);
const std::string& RacineComparaisonBases();
// The machine name the file names carry: GetNomDnsMachine(), unless replaced by SetNomMachineComparaison or, for the
// tests that start programs, by the environment variable below (empty: not replaced). Separators become "_".
inline constexpr const char* kVariableMachineEssai = "KORVO_MACHINE_ESSAI";
void SetNomMachineComparaison(const std::string& nom);
std::string NomMachineComparaison();

// Request part after the common part: the base's rank (LongInt), the folder (string), the kind of copy ("MEMOIRE"
// or "FICHIER"). No answer. Sent by the server to its clients; a failure becomes the command's error result.
class TCommandeEnregistrerBaseClientEtServeur : public TCommandeReseau {
  KORVO_SERIALISABLE(TCommandeEnregistrerBaseClientEtServeur, TCommandeReseau)
 public:
  using TCommandeReseau::TCommandeReseau;
  TCommandeEnregistrerBaseClientEtServeur(int32_t rang, std::string repertoire, std::string genre)
      : FRang(rang), FRepertoire(std::move(repertoire)), FGenre(std::move(genre)) {}

  int32_t FRang = 0;
  std::string FRepertoire;
  std::string FGenre;
  // The file written by the last execution (empty when none).
  std::string FFichierEcrit;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersClient; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// Request part after the common part: the folder (string), then whether the served base's file image is written too
// (Boolean). The answer carries only the common part: the first failure of the copies written here, or the refusal.
class TOrdreDemanderEnregistrementBaseClientEtServeur : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreDemanderEnregistrementBaseClientEtServeur, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  // The folder gets a sub-folder named after today's local date, "yyyy-mm-dd".
  TOrdreDemanderEnregistrementBaseClientEtServeur(const std::string& repertoire, IInterlocuteur* interlocuteur,
                                                  bool avecFichier);

  std::string FRepertoire;
  bool FAvecFichier = false;
  // The files written here by the last execution.
  std::string FFichierMemoire;
  std::string FFichierFichier;

  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  bool DemandeurAdmis() const;
  void EcrireCopieFichier(TRef<IResultat>& erreur);
};

void InitialiserCommandeVerificationBases();

}  // namespace korvo
