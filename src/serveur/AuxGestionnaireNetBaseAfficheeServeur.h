// The data server's displayed-base workers: saving (the base's own file backed up first; a failed write offers a
// rescue save-as, then makes an emergency copy in "Restore"), save-as (a replaced file moved aside to ".bak"), closing
// (saved without a question), opening (a base of another version or extension saved in the current format) and
// creation. Each answers false after showing its message through the front end; only
// EExceptionAbandonPourRecuperationBackup passes through. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/AuxGestionnaireNetBaseAfficheeParDefaut.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"

namespace korvo {

KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreEcritureEnErreur, "Ecriture du fichier en erreur");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreEnregistrerSous, "Enregistrer la base sous");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreCopieDeSecours, "Enregistrer la copie de secours sous");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreNouveauFormat, "Enregistrer la base au nouveau format sous");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreLectureImpossible, "Lecture de la base impossible");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreCreerBase, "Créer une base");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, TitreCreationImpossible, "Création base impossible");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, ExceptionEcriture, "Exception levée à l'ecriture");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, EcritureForcee, "Ecriture forcée en local");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, EcritureAvecErreurs, "Base écrite avec des erreurs");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, NomBase, "Nom Base : ");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, Sur, " sur ");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, SauvegardeImpossible, "Copie de sauvegarde impossible");
KORVO_RS(AuxGestionnaireNetBaseAfficheeServeur, ProgressionEnregistrement, "Enregistrement de la base");

// The journal category of the saves.
inline constexpr const char* kCategorieSauvegarde = "Sauvegarde";
// The folder of the emergency copies, in the application's common data folder.
inline constexpr const char* kRepertoireRestore = "Restore";

// The common base of the two save workers: the backup of the base's own file and the emergency local write.
class TAuxEnregistrementFichier : public TObjetInterfacable {
  KORVO_CLASSE(TAuxEnregistrementFichier, TObjetInterfacable)
 public:
  using THorloge = std::function<TDateTime()>;
  // `horloge`: the local time of the emergency copies' names (nil: the system's).
  TAuxEnregistrementFichier(IIHMGestionFichier* ihm, IJournauxEvenements* journaux,
                            IInformationApplication* information, ICreerCopieBase* copie, THorloge horloge = {});

  // Before the base's own file is rewritten: a file written by an older version (first three numbers) is copied with
  // its companions to "<name>_V_a_b_c.bak" and its folder to "<name>_V_a_b_c"; a file of the current version to
  // "<name>.bak". Answers whether every copy was made (a missing file has nothing to back up), the backup's path in
  // `cible` when given.
  bool SauvegarderFichierBase(TNetBase* base, std::string* cible = nullptr);
  // A copy of the base in "Restore/yyyymmddhhnnss_<name>", journalled under "Sauvegarde"; never raises.
  void EcritureForceeEnLocal(TNetBase* base);

 protected:
  // The errors a completed write listed, as a warning of the backup journal.
  void JournaliserErreursEcriture(const TRef<IResultat>& AErreurs);
  void Journaliser(const std::string& priorite, const std::string& infos, const std::string& detail);
  TypeVersion Version(TNetBase* base) const;

  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TRef<IJournauxEvenements> FJournaux;
  TRef<IInformationApplication> FInformationApplication;
  TRef<ICreerCopieBase> FCopie;
  THorloge FHorloge;
};

class TAuxEnregistrerSousServeur : public TAuxEnregistrementFichier, public virtual IEnregistrerSous {
  KORVO_CLASSE(TAuxEnregistrerSousServeur, TAuxEnregistrementFichier)
  KORVO_INTERFACES(TAuxEnregistrementFichier, IEnregistrerSous)
 public:
  TAuxEnregistrerSousServeur(IIHMGestionFichier* ihm, ICreerCopieDeSauvegardeNetBase* sauvegarde,
                             ICreerCopieBase* copie, IInformationApplication* information,
                             IJournauxEvenements* journaux, THorloge horloge = {});

  // The dialog is skipped for a target that is forced or does not exist; without a target the base's name with
  // ".zek" is proposed. The initial folder is not used. A failed write is shown, then retried once through the
  // dialog; when that fails too, the emergency local write.
  bool EnregistrerSous(TNetBase* base, const std::string& titre, bool forcer, const std::string& cible,
                       IProgression* progression, const std::string& dossierInitial) override;

 private:
  bool EnregistrerSousAvecReprise(TNetBase* base, const std::string& titre, bool forcer, const std::string& cible,
                                  IProgression* progression, bool reprise);
  TRef<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
};

class TAuxEnregistrerBaseServeur : public TAuxEnregistrementFichier, public virtual IEnregistrerBase {
  KORVO_CLASSE(TAuxEnregistrerBaseServeur, TAuxEnregistrementFichier)
  KORVO_INTERFACES(TAuxEnregistrementFichier, IEnregistrerBase)
 public:
  TAuxEnregistrerBaseServeur(IIHMGestionFichier* ihm, bool sauvegarderAvant, ICreerCopieBase* copie,
                             IEnregistrerSous* enregistrerSous, IInformationApplication* information,
                             IJournauxEvenements* journaux, THorloge horloge = {});

  bool Enregistrer(TNetBase* base, IProgression* progression) override;

 private:
  bool FSauvegarderAvant;
  TRef<IEnregistrerSous> FEnregistrerSous;
};

// Closing: a modified base is saved without a question; the closing writes no user parameters.
class TAuxGestionFermetureBaseServeur : public TAuxGestionFermetureBase {
  KORVO_CLASSE(TAuxGestionFermetureBaseServeur, TAuxGestionFermetureBase)
 public:
  TAuxGestionFermetureBaseServeur(IIHMGestionFichier* ihm, IEnregistrerBase* enregistrer)
      : TAuxGestionFermetureBase(enregistrer), FIHMGestionFichier(ihm) {}
  bool ConfirmerFermeture(TNetBase* base, bool quitter) override;
  bool Fermer(TNetBase* base, bool) override { return TAuxGestionFermetureBase::Fermer(base, false); }

 private:
  TRef<IIHMGestionFichier> FIHMGestionFichier;
};

class TAuxLireBaseServeur : public TObjetInterfacable, public virtual ILireBase {
  KORVO_CLASSE(TAuxLireBaseServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ILireBase)
 public:
  TAuxLireBaseServeur(IIHMGestionFichier* ihm, bool convertirSurChangementVersion, IInformationApplication* information,
                      IEnregistrerSous* enregistrerSous);

  // Reads, then (unless OLB_NePasEnregistrerSous) saves under another name when a save-as name is given, when the
  // first two numbers of the version read are not the application's, or when the extension is not ".zek"; a refused
  // save-as fails the opening.
  bool Lire(TNetBase* base, const std::string& chemin, TypeOptionLireBase options,
            const std::string& nomEnregistrerSous, IProgression* progression) override;

 private:
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  bool FConvertirSurChangementVersion;
  TRef<IInformationApplication> FInformationApplication;
  TRef<IEnregistrerSous> FEnregistrerSous;
  TProprio<TCustomGestionnaireResultatVerrouillageFichier> FVerrouillage;
};

class TAuxCreerBaseServeur : public TObjetInterfacable, public virtual ICreerBase {
  KORVO_CLASSE(TAuxCreerBaseServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICreerBase)
 public:
  TAuxCreerBaseServeur(IIHMGestionFichier* ihm, IInformationApplication* information,
                       ICreerCopieDeSauvegardeNetBase* sauvegarde);

  // A path without a file part is the folder of the dialog "Créer une base"; an existing file is moved aside first.
  bool Creer(TNetBase* base, IParametrageCreationBase* parametres, IProgression* progression,
             const std::string& cheminOuDossier) override;

 private:
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TRef<IInformationApplication> FInformationApplication;
  TRef<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
};

}  // namespace korvo
