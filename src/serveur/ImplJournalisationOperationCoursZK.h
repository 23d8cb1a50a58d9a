// TJournalisationOperationCoursZK: the daily course-operation journal of a served planning base. One UTF-8 text file
// per day ("yy-mm-dd.txt", CR LF lines of twelve TAB-separated fields, a header line first) in the folder "Journaux"
// beside the base file, written only while the base's configuration keeps the trace, read-only (0444) whenever the
// journal is not writing to it, switched to the new day's file one minute after midnight, and kept for the
// configured number of days (older journal files deleted, only regular files named as a date). A file held by
// another program leaves the journal closed (one message per journal object; later lines are dropped). Main thread
// only: service calls, base events, exclusive-mode events and the loop's timer run there.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/NetBase.h"
#include "planning/services/JournalisationOperationCours.h"
#include "serveur/EvenementsModeExclusif.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(ImplJournalisationOperationCoursZK, FichierOuvert,
         "Le fichier est ouvert par une autre application. Zekora ne pourra pas mettre à jour le journal.");
KORVO_RS(ImplJournalisationOperationCoursZK, TitreOuverture, "Ouverture du journal");
KORVO_RS(ImplJournalisationOperationCoursZK, DestructionAncien,
         "Un problème est survenu lors de la destruction d'un ancien journal !");
KORVO_RS(ImplJournalisationOperationCoursZK, EntreeModeExclusif, "passe en mode Usage Exclusif");
KORVO_RS(ImplJournalisationOperationCoursZK, SortieModeExclusif, "quitte le mode Usage Exclusif");
KORVO_RS(ImplJournalisationOperationCoursZK, AvecSauvegarde, "en enregistrant ses modifications");
KORVO_RS(ImplJournalisationOperationCoursZK, SansSauvegarde, "en abandonnant ses modifications");

// The columns of a journal line, in the file's order.
enum TypeColonneJournal : uint8_t {
  CJ_Date,
  CJ_Heure,
  CJ_Operation,
  CJ_Utilisateur,
  CJ_Matiere,
  CJ_Duree,
  CJ_Enseignant,
  CJ_Promotion,
  CJ_Salle,
  CJ_DatesDuCours,
  CJ_NombreDeSeance,
  CJ_Ponderation,
  CJ_Nombre
};
using TypeLigneJournal = std::array<std::string, CJ_Nombre>;

// The texts of a course's columns, from the display queries and the course export fields.
class IColonnesJournalCours : public virtual IInterface {
  KORVO_INTERFACE(IColonnesJournalCours, "{3C7E1A94-52D8-4F06-B91A-E6D24F8073C5}")
 public:
  // Fills MATIERE to PONDERATION for an existing course.
  virtual void RemplirColonnesCours(TBaseXiZK& base, uint32_t cours, TypeLigneJournal& ligne) = 0;

 protected:
  ~IColonnesJournalCours() = default;
};

// The text of a course's pondération, as the course export fields give it.
class ITextePonderationCours : public virtual IInterface {
  KORVO_INTERFACE(ITextePonderationCours, "{8A41D6E2-0F37-4C59-A2B8-5D96E13C7F40}")
 public:
  virtual std::string TextePonderation(TBaseXiZK& base, uint32_t cours) = 0;

 protected:
  ~ITextePonderationCours() = default;
};
// Registered by the planning base's import/export library; nil without it (the column stays empty).
KORVO_ACCESSEUR_EXTENSION(GetTextePonderationCours, ITextePonderationCours)

// The columns the course display texts give: the subject (code - name), the duration, the teachers over all weeks,
// the groups (else the classes, TDs and options) and the rooms over the course's weeks, each as its display text in
// display order, the dates of the lessons and the number of lessons; the pondération from `ponderation` (empty
// without one).
class TColonnesJournalCoursZK : public TObjetInterfacable, public virtual IColonnesJournalCours {
  KORVO_CLASSE(TColonnesJournalCoursZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IColonnesJournalCours)
 public:
  explicit TColonnesJournalCoursZK(TRef<ITextePonderationCours> ponderation = {})
      : TObjetInterfacable(true), FPonderation(std::move(ponderation)) {}
  void RemplirColonnesCours(TBaseXiZK& base, uint32_t cours, TypeLigneJournal& ligne) override;

 private:
  TRef<ITextePonderationCours> FPonderation;
};

class TJournalisationOperationCoursZK : public TJournalisationOperationCours {
  KORVO_CLASSE(TJournalisationOperationCoursZK, TJournalisationOperationCours)
 public:
  using THorloge = std::function<TDateTime()>;

  // The base, its stored base and the application's event manager outlive the journal; `colonnes` nil: the display
  // queries' columns; `horloge` nil: the local time.
  TJournalisationOperationCoursZK(TBaseXiZK& base, TRef<IConsultationEtatModeExclusif> consultation,
                                  TGestionnaireInvocateursMultiples& evenementsApp, TNetBase* netBase,
                                  TRef<IColonnesJournalCours> colonnes = {}, THorloge horloge = {});
  ~TJournalisationOperationCoursZK() override;
  // Creates the journal and gives it to the base (found with JournalOperationsCours).
  static TJournalisationOperationCoursZK* Installer(std::unique_ptr<TJournalisationOperationCoursZK> journal);

  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override;
  void JournaliserOperationGenre(TypeOperationUtilisateur AOperation, uint8_t AGenre, uint32_t ANumeroArticle) override;
  void JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre, uint32_t ANumeroArticle) override;
  void EffacerLesJournauxInutiles() override;
  void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) override;
  void MettreAJourTimerJournal() override;
  void FermerJournal() override;

  // "<base folder>/<base name>/Journaux/"; empty without a stored base.
  std::string DossierJournaux() const;
  // The file of a day in the journal folder.
  std::string NomJournal(TDateTime jour) const;
  bool EstOuvert() const { return FFichier >= 0; }
  // The base's configuration keeps the trace.
  bool ConserverTrace() const;
  // The delay the timer is armed with: until one minute after the next midnight.
  int64_t DelaiProchainBasculement() const;
  // The timer's tick: the day's file closed, the new day's opened.
  void Basculer();

 private:
  void OuvrirJournal();
  void EcrireLigne(const TypeLigneJournal& ligne);
  TypeLigneJournal NouvelleLigne(const std::string& operation) const;
  std::string TexteUtilisateur() const;
  // The journal files of the folder, as days.
  std::vector<std::pair<TDateTime, std::string>> Journaux() const;
  bool SupprimerPlusAncien();
  void SurChangementModeExclusif(const TEvenementChangementModeExclusif& evenement);
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement);
  void Avertir(const std::string& texte);
  TDateTime Maintenant() const;

  TBaseXiZK& FBaseXiZK;
  TNetBase* FNetBase;
  TGestionnaireInvocateursMultiples& FGestionnaireEvenementsApp;
  TRef<IConsultationEtatModeExclusif> FConsultationEtatModeExclusif;
  TRef<IColonnesJournalCours> FColonnes;
  THorloge FHorloge;
  int FFichier = -1;
  uint64_t FTimer = 0;
  std::string FNomCompletJournalAujourdhui;
  int32_t FNbJournalDejaCreer = 0;
  bool FIlyADejaEuUnMessage = false;
};

// The trace files of a loaded base, for a copy made beside it (a support zip): nothing unless the base keeps this
// journal and its configuration keeps the trace; otherwise the journal's listing less any file that is not a regular
// file of the journal folder itself (links are not followed out of it), each kept file under its name relative to
// the base file's folder ("<base name>/Journaux/<day>.txt", never with "..").
struct TFichiersTraceBase {
  std::unique_ptr<TListeFichiers> Liste;                   // owns the streams
  std::vector<std::pair<std::string, TStream*>> Fichiers;  // relative name, stream from its start
};
TFichiersTraceBase FichiersTraceBase(const TBaseXi& ABase);

}  // namespace korvo
