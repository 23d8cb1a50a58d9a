// TCommandeModificationParametreBase ("MP"): a change of named values in one parameter block of the base,
// addressed to the "PARAMBASE" data block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/moteur/CommandeModification.h"
#include "serialisation/DictionnaireParametres.h"

namespace korvo {

inline constexpr TGUID kGuidAliasCommandeParametreBase{
    0xD3580BD0, 0xAD6B, 0x4EFC, {0x94, 0x06, 0xD8, 0x0C, 0x72, 0x13, 0x5C, 0x16}};

// Written after the common part: the block name, the operation, the number of parameters, then each parameter
// as its name and the parameter object (format TFSElements). The parameters are written in the order they were
// given to the command (a later parameter of the same name replaces the earlier one in place), and read back in
// that order.
class TCommandeModificationParametreBase : public TCommandeModification {
  KORVO_SERIALISABLE(TCommandeModificationParametreBase, TCommandeModification)
 public:
  explicit TCommandeModificationParametreBase(bool libererSurZero = false) : TCommandeModification(libererSurZero) {}
  // Actions: written to the file and broadcast. Each parameter goes under its own name.
  TCommandeModificationParametreBase(TCustomNetDonnee* donnee, const std::vector<TRef<ICustomParametre>>& parametres,
                                     int32_t operation, std::string nomParametres);

  const std::string& GetNomParametres() const { return FNomParametres; }
  int32_t GetOperation() const { return FOperation; }
  const TDictionnaireParametres& GetParametres() const { return FDictionnaire; }
  const std::vector<TRef<ICustomParametre>>& ListeParametres() const { return FListe; }

  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // A count that the bytes left cannot hold raises EExceptionLectureStream; a parameter of a class that is not
  // a typed parameter raises the formatter's error.
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TRef<IMetaInfoClasse> meta = TCommandeModification::DeclarerMetaInfoClasseDe<T>();
    LierAliasCommande(meta.get(), kGuidAliasCommandeParametreBase, "MP");
    return meta;
  }

 private:
  void Ajouter(TRef<ICustomParametre> parametre);

  std::string FNomParametres;
  int32_t FOperation = 0;
  std::vector<TRef<ICustomParametre>> FListe;
  TDictionnaireParametres FDictionnaire;
};

void InitialiserCommandeModificationParametreBase();

}  // namespace korvo
