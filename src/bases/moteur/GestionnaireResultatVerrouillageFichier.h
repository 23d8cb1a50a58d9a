// IGestionResultatVerrouillageFichier and TCustomGestionnaireResultatVerrouillageFichier: turns a refused opening of a
// base file (read-only file, file in use by another process, no write permission) into its message, raised as
// EExceptionVerrouillageFichier or, for a silent handler, only answered.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierReseau.h"

namespace korvo {

KORVO_RS(GestionnaireResultatVerrouillageFichier, LectureSeule, "la base %s est en lecture seule.");
KORVO_RS(GestionnaireResultatVerrouillageFichier, EnCoursUtilisation, "la base %s est en cours d'utilisation.");
KORVO_RS(GestionnaireResultatVerrouillageFichier, DroitsEcriture,
         "Vous ne possédez pas les droits permettant d'écrire le fichier %s");

enum class TypeResultatVerrouillageFichier : uint8_t { Succes, LectureSeule, EnCoursUtilisation, DroitsInsuffisants };

// The lock handler as a stored base holds it.
class IGestionResultatVerrouillageFichier : public virtual IInterface {
  KORVO_INTERFACE(IGestionResultatVerrouillageFichier, "{E3A0C1B5-6F24-4D8A-9B71-58C2D4F0A963}")
 public:
  [[nodiscard]] virtual TRef<IResultat> Traiter(TypeResultatVerrouillageFichier resultat,
                                                const std::string& chemin) = 0;
  [[nodiscard]] virtual TRef<IResultat> Verifier(const std::string& chemin, TypeModeOuvertureFichier mode) = 0;

 protected:
  ~IGestionResultatVerrouillageFichier() = default;
};

class TCustomGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                       public virtual IGestionResultatVerrouillageFichier {
  KORVO_CLASSE(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
 public:
  explicit TCustomGestionnaireResultatVerrouillageFichier(bool silencieux = false) : FSilencieux(silencieux) {}

  bool Silencieux() const { return FSilencieux; }
  void SetSilencieux(bool silencieux) { FSilencieux = silencieux; }

  // Why the file at the path cannot be opened in the mode by this process, found without opening it for
  // writing: a file without any write permission bit is read-only; one this user may not write lacks the
  // rights; one whose lock another process holds is in use.
  static TypeResultatVerrouillageFichier Examiner(const std::string& chemin, TypeModeOuvertureFichier mode);
  // The message of a result for the file (the base's name is the file name without folder); empty for Succes.
  static std::string Message(TypeResultatVerrouillageFichier resultat, const std::string& chemin);

  // The common treatment: nothing for Succes; otherwise the message is raised as EExceptionVerrouillageFichier,
  // or, when silent, answered as an error without raising.
  [[nodiscard]] TRef<IResultat> Traiter(TypeResultatVerrouillageFichier resultat, const std::string& chemin) override;
  // Examines then treats.
  [[nodiscard]] TRef<IResultat> Verifier(const std::string& chemin, TypeModeOuvertureFichier mode) override {
    return Traiter(Examiner(chemin, mode), chemin);
  }

 protected:
  // A descendant shows or journals the message before it is raised.
  virtual void Signaler(const std::string& message) {}

 private:
  bool FSilencieux;
};

// The handler of an auxiliary base file (a file read beside the served base): always silent.
class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TCustomGestionnaireResultatVerrouillageFichier {
  KORVO_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire, TCustomGestionnaireResultatVerrouillageFichier)
 public:
  TGestionnaireResultatVerrouillageFichierAuxiliaire() : TCustomGestionnaireResultatVerrouillageFichier(true) {}
};

}  // namespace korvo
