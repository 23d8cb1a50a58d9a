// The displayed-base workers shared by every program: TAuxCreerCopieDeSauvegardeNetBase (a file about to be replaced
// moved aside under a ".bak" name that tells its version) and TAuxCreerCopieBase (copies of the base with their
// companions, with or without a dialog); and the helpers of the workers: the base-file filter, the reading in the
// instanciator's opening modes, the backup copies that never take a companion for the backup itself. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/ListeNetBases.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"
#include "bases/moteur/ListeNetFormatterClass.h"

namespace korvo {

KORVO_RS(AuxGestionnaireNetBaseAffichee, Bases, "Bases");
KORVO_RS(AuxGestionnaireNetBaseAffichee, FiltreFichiers, "%s (*%s)|*%s");
KORVO_RS(AuxGestionnaireNetBaseAffichee, VersionInconnue, "VersionInconnue");
KORVO_RS(AuxGestionnaireNetBaseAffichee, NomCopie, "Copie_%s");
KORVO_RS(AuxGestionnaireNetBaseAffichee, TitreCopie, "Créer une copie de la base");
KORVO_RS(AuxGestionnaireNetBaseAffichee, CopieImpossible, "Impossible de copier la base");

// The base-file extension and that of backup copies.
inline constexpr const char* kExtensionBase = ".zek";
inline constexpr const char* kExtensionSauvegarde = ".bak";

// The filter of the base dialogs for an extension ("Bases (*.zek)|*.zek").
std::string FiltreFichiersBase(const std::string& extension);
// The formatter classes of the list's default instanciator; the planning bases' list when it gives none.
std::unique_ptr<TListeNetFormatterClass> ListeFormatterClassDe(IListeNetBases* liste);
// The version of the application, or that of the base's program without application information.
TypeVersion VersionApplication(IInformationApplication* information, TNetBase* base);

// Reads the file into the base in the first opening mode of the base's hooks that the file's locks allow (read-only
// with OLB_LectureSeule); a refusal gives the lock handler's message (answered when the handler is silent, raised
// otherwise, and a failure either way).
[[nodiscard]] TRef<IResultat> LireFichierSelonModes(TNetBase* base, const std::string& chemin,
                                                    TypeOptionLireBase options,
                                                    TCustomGestionnaireResultatVerrouillageFichier& verrouillage);

// Journals the errors of a reading that did not stop it ("Base %s lue avec des erreurs"); nothing without errors.
void JournaliserLectureAvecErreurs(const std::string& chemin, const TRef<IResultat>& erreurs);
// Parameters a new base (when given) and creates its file at the path, loaded; a first write that leaves blocks out
// raises EExceptionNet with its errors.
void CreerFichierBase(TNetBase* base, IParametrageCreationBase* parametres, const std::string& chemin);

// Copies (or moves) a base file and its companions to a backup name: each companion goes to the backup's name with
// its own extension, except the companion of the backup's extension (that is the backup itself) and a companion
// that would land on itself. False (copy) or EExceptionEcritureFichier (move) when one could not be done.
bool CopierFichiersVersSauvegarde(const std::string& source, const std::string& cible);
void DeplacerFichiersVersSauvegarde(const std::string& source, const std::string& cible);
// Undoes DeplacerFichiersVersSauvegarde after a replacement that failed: each file at its backup name goes back to
// its own name when that name is free (never over a file). False when one stays at its backup name.
bool RemettreFichiersDeSauvegarde(const std::string& source, const std::string& cible);

class TAuxCreerCopieDeSauvegardeNetBase : public TObjetInterfacable, public virtual ICreerCopieDeSauvegardeNetBase {
  KORVO_CLASSE(TAuxCreerCopieDeSauvegardeNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICreerCopieDeSauvegardeNetBase)
 public:
  explicit TAuxCreerCopieDeSauvegardeNetBase(std::unique_ptr<TListeNetFormatterClass> formatters);

  // The backup name of the file: ".bak", after "VersionInconnue" when its version cannot be read, after the version
  // suffix of its version when that differs from the application's.
  std::string NomCopieDeSauvegarde(const std::string& chemin, const TypeVersion& versionApplication) const override;
  // Moves the file and its companions to the backup name, replacing what is there; false on any failure.
  bool CreerCopieDeSauvegarde(const std::string& chemin, const TypeVersion& versionApplication) override;

 private:
  std::unique_ptr<TListeNetFormatterClass> FListeFormatterClass;
};

class TAuxCreerCopieBase : public TObjetInterfacable, public virtual ICreerCopieBase {
  KORVO_CLASSE(TAuxCreerCopieBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICreerCopieBase)
 public:
  // `sauvegarde` (may be nil) backs up an existing target before the copy replaces it.
  TAuxCreerCopieBase(IIHMGestionFichier* ihm, IInformationApplication* information,
                     ICreerCopieDeSauvegardeNetBase* sauvegarde);

  // Proposes "Copie_<file name>" in the folder, with the base's extension.
  bool CreerCopieAvecDialogue(TNetBase* base, std::string& dossier) override;
  bool CreerCopie(TNetBase* base, const std::string& chemin, std::string& erreur) override;

 private:
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TRef<IInformationApplication> FInformationApplication;
  TRef<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
};

}  // namespace korvo
