#include "planning/schema/TableZK_Responsables.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"

namespace korvo {

TXiLienParente::TXiLienParente() = default;
TXiLienParente::~TXiLienParente() = default;
TXiProfession::TXiProfession() = default;
TXiProfession::~TXiProfession() = default;
TXiSituation::TXiSituation() = default;
TXiSituation::~TXiSituation() = default;

TXiResponsable_Base::TXiResponsable_Base(TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                                         TXiProfession* AXiProfession, TXiProvince* AXiProvince,
                                         TXiSituation* AXiSituation)
    : XiCivilite(AXiCivilite),
      XiLieu(AXiLieu),
      XiPays(AXiPays),
      XiProfession(AXiProfession),
      XiProvince(AXiProvince),
      XiSituation(AXiSituation) {}

TXiResponsable::~TXiResponsable() = default;

void TXiResponsable_Base::ApresConstruction() {
  TXiClientServeur<TypeResponsable>::ApresConstruction();
  IndexIdentite = CreerIndex({"Nom", "Prenoms", "Adresse.Adresse1", "NumeroCivilite"}, true);
  IndexVille = CreerIndex({"Adresse.Ville"}, false);
  IndexPays = CreerIndex({"Adresse.NumeroPays"}, false);
  IndexIndicatif = CreerIndex({"TelephonePortable.Indicatif"}, false);
  IndexCivilite = CreerIndex({"NumeroCivilite"}, false);
  IndexProfession = CreerIndex({"NumeroProfession"}, false);
  IndexProvince = CreerIndex({"Adresse.NumeroProvince"}, false);
  IndexSituation = CreerIndex({"NumeroSituation"}, false);
}

void TXiResponsable_Base::DeclarerReferencements() {
  TXiClientServeur<TypeResponsable>::DeclarerReferencements();
  DeclarerReference("NumeroCivilite", XiCivilite, true);
  DeclarerReference("Adresse.Ville", XiLieu, true);
  DeclarerReference("Adresse.NumeroPays", XiPays, true);
  DeclarerReference("NumeroProfession", XiProfession, true);
  DeclarerReference("Adresse.NumeroProvince", XiProvince, true);
  DeclarerReference("NumeroSituation", XiSituation, true);
}

std::vector<uint32_t> TXiResponsable::ChercherParNumeroCivilite(uint32_t ACivilite) {
  return NumerosParChamp(IndexCivilite, &TypeResponsable::NumeroCivilite, ACivilite);
}

std::vector<uint32_t> TXiResponsable::ChercherParNumeroProfession(uint32_t AProfession) {
  return NumerosParChamp(IndexProfession, &TypeResponsable::NumeroProfession, AProfession);
}

std::vector<uint32_t> TXiResponsable::ChercherParNumeroSituation(uint32_t ASituation) {
  return NumerosParChamp(IndexSituation, &TypeResponsable::NumeroSituation, ASituation);
}

bool TXiResponsable::ExisteDestinataire(const std::vector<uint32_t>& AResponsables, bool AModeInfo) const {
  for (uint32_t n : AResponsables)
    if (const TypeResponsable* r = Contenu(n); r && (AModeInfo ? r->DestinataireEnvoiInfo : r->SMSAutorise))
      return true;
  return false;
}

TXiRelationEleveResponsable::~TXiRelationEleveResponsable() = default;

std::vector<uint32_t> TXiRelationEleveResponsable::ChercherParNumeroEleve(uint32_t AEleve) {
  return NumerosParChamp(IndexEleveNiveau, &TypeRelationEleveResponsable::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ChercherParNumeroResponsable(uint32_t AResponsable) {
  return NumerosParChamp(IndexResponsableEleve, &TypeRelationEleveResponsable::NumeroResponsable, AResponsable);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ChercherParNumeroLienParente(uint32_t ALienParente) {
  return NumerosParChamp(IndexLienParente, &TypeRelationEleveResponsable::NumeroLienParente, ALienParente);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDEleve(uint32_t AEleve) {
  return ListeChamp(*this, NumerosParChamp(IndexEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve, AEleve),
                    &TypeRelationEleveResponsable::NumeroResponsable);
}

}  // namespace korvo
