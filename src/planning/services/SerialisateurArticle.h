// TSerialisateurArticle: the parameter serialiser that makes a whole record of a table cross the network in the
// table's stored form (references as persistent identifiers, read back as the receiver's article numbers). It
// travels in the service description with the name of its stored table ("NomNetTable" in the text form); the
// stored table is the one of that name in the base of the formatter's context, else the one it was declared with.
// A reader whose context holds no such table cannot read the record (the read raises). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/SerialisateursParametres.h"

namespace korvo {

class TNetXi;

KORVO_RS(SerialisateurArticle, TableInconnue, "Enregistrement d'article : table %s inconnue");
KORVO_RS(SerialisateurArticle, ParametreInconnu, "%s : le paramètre %s de la méthode %s n'existe pas");

// The record's memory is handled as the record parameter's (its fields' own serialisers); only its bytes on the
// network are the stored form.
class TSerialisateurArticle : public TSerialisateurParametreRecord {
  KORVO_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRecord)
 public:
  TSerialisateurArticle() = default;
  TSerialisateurArticle(const TInfoType* type, TNetXi* ANetXi);

  const std::string& NomNetTable() const { return FNomNetTable; }
  // The stored table it was declared with (nil once read from a description).
  TNetXi* NetXiDeclaree() const { return FNetXi; }
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  // The record parameter's form, then the stored table's name.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserPourTrace(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  TNetXi* NetXi(IFormatter* formateur) const;
  TNetXi* FNetXi = nullptr;
  std::string FNomNetTable;
};

namespace detail {
void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, std::string_view AMethode, std::string_view AParametre,
                                  const TInfoType* AType, TNetXi* ANetXi);
}

// The parameter AParametre of the method, a record T of the stored table's in-memory table, crosses the network in
// the table's stored form.
template <class T>
void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, std::string_view AMethode, std::string_view AParametre,
                                  TNetXi* ANetXi) {
  detail::DeclarerSerialisateurArticle(AInfo, AMethode, AParametre, InfoType<T>(), ANetXi);
}

void InitialiserSerialisateurArticle();

}  // namespace korvo
