// TNetBaseClientServeurZK: the planning base a data server opens and serves: it refuses bases too old or too new
// for the program, lets only an administrator working in modification convert an older base, lets the user
// abandon the conversion of the booking requests of a base below 9.0.0, and copies the base's external files when
// the base is saved under another name. Main thread only.
#pragma once

#include <string>

#include "planning/stockage/NetBaseZK.h"

namespace korvo {

class IProgression;

KORVO_RS(NetBaseClientServeurZK, VersionTropAncienne,
         "%0:s ne permet pas de relire les bases enregistrées avec la version %1:s. Vous devez d'abord télécharger "
         "%2:s puis ouvrir et enregistrer votre base. ");
KORVO_RS(NetBaseClientServeurZK, ConversionAdministrateur,
         "Après une mise à jour, seul un administrateur en modification peut convertir une base.");
KORVO_RS(NetBaseClientServeurZK, TitreConversion, "Conversion d'une base");
KORVO_RS(NetBaseClientServeurZK, CopieRepertoireImpossible, "Impossible de copier le dossier %s en %s");
KORVO_RS(NetBaseClientServeurZK, CopieFichiersExternes, "Copie des fichiers externes");

inline constexpr std::string_view kConvertisseurDemandeReservationAvant900 = "ConvertionDemandeReservationAvant900";

// What a conversion on opening asks of the connected user: an administrator of the data server this program
// serves, not in read-only mode. The data server's connected-user service answers it.
class IDroitConversionBase : public virtual IInterface {
  KORVO_INTERFACE(IDroitConversionBase, "{4B1E7C92-6A3D-4F58-B2E0-9D71C5A8E364}")
 public:
  virtual bool EstAdministrateurEnModification() = 0;
};

// The converter of the booking requests of bases below 9.0.0, as registered in the base's converters under
// "ConvertionDemandeReservationAvant900": whether it has reasons to report, and its report.
class IConvertisseurDemandeReservationAvant900 : public virtual IInterface {
  KORVO_INTERFACE(IConvertisseurDemandeReservationAvant900, "{C37A0E58-1D94-4B26-8F3C-6E25B7D9A041}")
 public:
  virtual bool AvecRaisons() = 0;
  virtual std::string Rapport() = 0;
};

class TNetBaseClientServeurZK : public TNetBaseZK {
  KORVO_CLASSE(TNetBaseClientServeurZK, TNetBaseZK)
 public:
  using TNetBaseZK::TNetBaseZK;
  ~TNetBaseClientServeurZK() override;

  // Who converts (not owned); without it no older base is converted.
  void SetDroitConversion(IDroitConversionBase* droit) { FDroitConversion = droit; }

  int32_t ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs, const TypeVersion& version,
                                  TypeClasseNetFormatter classe) override;
  void ApresLecture(TRef<IResultat>& erreurs) override;
  // The external-file folder (beside the base, named after it) copied to the new name's: into a temporary folder
  // beside the target first, which replaces the target's folder only once the copy is complete. The copy is shown
  // in a wait window ("Copie des fichiers externes", one step per file).
  void ApresEnregistrerSous(const std::string& cheminPrecedent) override;

 private:
  IDroitConversionBase* FDroitConversion = nullptr;
};

// The folder of a base's external files: beside the base file, named after it without its extension.
std::string RepertoireFichiersExternes(const std::string& cheminBase);
// Copies a folder with its content to `cible` through a temporary folder beside it; `cible` is replaced only when
// the copy is complete (false, `cible` untouched, otherwise). The window, when given, gets the number of files as
// its maximum and one step after each file copied. Links to folders are not followed.
bool CopierRepertoireSur(const std::string& source, const std::string& cible, IProgression* fenetre = nullptr);

}  // namespace korvo
