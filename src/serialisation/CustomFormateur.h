// TCustomFormateur: the abstract formatter over a stream, with the object graph (objects written as their
// class's meta-information name then their values, re-created from that name through its instanciator).
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/Formatter.h"

namespace korvo {

KORVO_RS(CustomFormateur, ErreurLectureFlux, "Erreur de lecture du flux");
KORVO_RS(CustomFormateur, ErreurEcritureFlux, "Erreur d'écriture dans le flux");
KORVO_RS(CustomFormateur, MetaInfoManquante, "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
KORVO_RS(CustomFormateur, PasUneClasse, "Le type %s n'est pas une classe");
KORVO_RS(CustomFormateur, SansMetaInfoClasse, "L'interface ne supporte pas IAvecMetaInfoClasse");
KORVO_RS(CustomFormateur, ClasseSansIInterface, "La classe %s n'implémente pas IInterface");
KORVO_RS(CustomFormateur, PasDInstanciateur, "Pas d'instanciateur pour les méta-informations de nom %s");
KORVO_RS(CustomFormateur, ObjetNonInterfacable, "On ne sait desérialiser que des objets interfaçables");
KORVO_RS(CustomFormateur, InterfaceSansComptage,
         "Un objet de la classe %s ne se lit pas comme une interface : il n'est pas libéré par ses références");
KORVO_RS(CustomFormateur, EcritureValeurImpossible, "%s.Write () ne sait pas écrire une donnée de type %s");
KORVO_RS(CustomFormateur, LectureValeurImpossible, "%s.Read () ne sait pas lire une donnée de type %s");
KORVO_RS(CustomFormateur, ImbricationTropProfonde, "Erreur de lecture du flux");

// Objects nested deeper than this in the bytes are refused (the reader recurses once per level).
inline constexpr int kProfondeurObjetsMax = 256;

class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter {
  KORVO_CLASSE(TCustomFormateur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFormatterTypesSimples, IFormatter)
 public:
  // Over the given stream (owned when possedeFlux), or over a memory stream of its own when flux is nil. A nil
  // encoding is UTF-8.
  TCustomFormateur(const TEncodage* encodage, bool possedeFlux, TStream* flux, bool libererAZero = false);
  ~TCustomFormateur() override;

  TStream* GetFlux() override { return FFlux; }
  virtual int32_t EcrireMetaInfo(IMetaInfo* metaInfo);
  virtual int32_t LireMetaInfo(TRef<IMetaInfo>& metaInfo);
  virtual int32_t TailleEnteteValeur() { return 0; }
  virtual int32_t TailleFinValeur() { return 0; }

  int32_t EcrireClasse(TClasse valeur) override;
  int32_t LireClasse(TClasse& valeur) override;
  int32_t EcrireValeur(const void* valeur, const TInfoType* type) override;
  int32_t LireValeur(void* valeur, const TInfoType* type) override;
  // Byte by byte through EcrireByte / LireByte.
  int32_t EcrireBuffer(const void* tampon, int32_t taille) override;
  int32_t LireBuffer(void* tampon, int32_t taille) override;

  int32_t EcrireInteger(int32_t valeur) final { return EcrireLongInt(valeur); }
  int32_t LireInteger(int32_t& valeur) final { return LireLongInt(valeur); }
  int32_t EcrireCardinal(uint32_t valeur) final { return EcrireLongWord(valeur); }
  int32_t LireCardinal(uint32_t& valeur) final { return LireLongWord(valeur); }
  int32_t EcrireReal(double valeur) final { return EcrireDouble(valeur); }
  int32_t LireReal(double& valeur) final { return LireDouble(valeur); }

  const TEncodage* GetEncodage() final { return FEncodage; }
  void SetEncodage(const TEncodage* encodage) final { FEncodage = encodage ? encodage : &TEncodage::UTF8(); }
  bool GetDeclencherExceptions() final { return FDeclencherExceptions; }
  void SetAvecExceptions(bool avecExceptions) final { FDeclencherExceptions = avecExceptions; }
  TRef<IContexteSerialisation> GetContexteSerialisation() final { return FContexte; }
  void SetContexteSerialisation(IContexteSerialisation* contexte) final { FContexte = contexte; }

  void EcrireInterface(IInterface* objet, TypeClasseFormatSerialisation format) override;
  TRef<IInterface> LireInterface(TypeClasseFormatSerialisation format, TClasse classeAttendue) override;
  void EcrireObjet(TObjet* objet, TypeClasseFormatSerialisation format) override;
  TObjet* LireObjet(TypeClasseFormatSerialisation format, TClasse classeAttendue) override;

  [[noreturn]] static void ErreurLecture();
  [[noreturn]] static void ErreurEcriture();

 protected:
  void SetSansSectionsObjet(bool sansSections) { FSansSectionsObjet = sansSections; }
  bool SansSectionsObjet() const { return FSansSectionsObjet; }
  // The name of a meta-information in its section ("NIL" for none), and the registered meta-information of such a
  // name: an unknown or ambiguous name raises.
  int32_t LireNomMetaInfo(std::string& texte);
  static TRef<IMetaInfo> MetaInfoDuNom(const std::string& texte);
  // The answer of a short transfer: raises when the flag is on, else -1.
  int32_t EchecLecture() {
    if (FDeclencherExceptions) ErreurLecture();
    return -1;
  }
  int32_t EchecEcriture() {
    if (FDeclencherExceptions) ErreurEcriture();
    return -1;
  }

 private:
  // parReferences: the object will be held by references only, so a class whose objects they cannot free is
  // refused before anything is read into it.
  void LireObjetInterne(TypeClasseFormatSerialisation format, TClasse classeAttendue, bool parReferences,
                        TObjet*& objet, TRef<IInterface>& interface);

  bool FPossedeFlux;
  bool FDeclencherExceptions = true;
  bool FSansSectionsObjet = false;
  int FProfondeurObjets = 0;
  TStream* FFlux;
  const TEncodage* FEncodage;
  TRef<IContexteSerialisation> FContexte;
};

// Adds an answer to a running total: -1 makes the total -1 for good.
inline int32_t CumulerResultat(int32_t total, int32_t reponse) {
  if (total == -1 || reponse == -1) return -1;
  return total + reponse;
}

}  // namespace korvo
