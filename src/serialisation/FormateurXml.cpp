#include "serialisation/FormateurXml.h"

#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"

namespace korvo {

const std::string& TFormateurXml::EnteteXml() {
  static const std::string entete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  return entete;
}

TFormateurXml::TFormateurXml(TStream* flux, std::string_view, bool possedeFlux, bool libererAZero)
    : TCustomFormateurTexte(&TEncodage::UTF8(), EnteteXml(), flux ? possedeFlux : true, flux, libererAZero) {}

void TFormateurXml::ChargerSiDebut() {
  TStream* flux = GetFlux();
  if (flux->GetPosition() != 0) return;
  std::string octets(static_cast<size_t>(std::max<int64_t>(0, flux->GetSize())), '\0');
  const int64_t lus = flux->Read(octets.data(), static_cast<int64_t>(octets.size()));
  octets.resize(static_cast<size_t>(std::max<int64_t>(0, lus)));
  FNoeuds.clear();
  FCurseur = 0;
  try {
    FDocument = TDocumentXml::Charger(octets);
  } catch (const EXmlErreur&) {
    FDocument.reset();
    throw Exception(FormateurXml_RS_XmlMalForme);
  }
  FNoeuds = FDocument->Noeud().Selectionner("//*|//text()");
}

int32_t TFormateurXml::LireTexte(std::string& texte) {
  ChargerSiDebut();
  texte.clear();
  if (FCurseur < FNoeuds.size() && FNoeuds[FCurseur].EstTexte()) {
    texte = FNoeuds[FCurseur].Valeur();
    ++FCurseur;
  }
  return static_cast<int32_t>(texte.size());
}

int32_t TFormateurXml::EcrireString(std::string_view valeur) { return EcrireTexte(EncoderEntitesXml(valeur, false)); }

int32_t TFormateurXml::LireString(std::string& valeur) {
  valeur.clear();
  return LireTexte(valeur);
}

int32_t TFormateurXml::EntrerSectionEcriture(std::string_view nom) {
  int32_t n = EcrireTexte("<" + std::string(nom) + ">");
  FElementsOuverts.emplace_back(nom);
  return n;
}

int32_t TFormateurXml::SortirSectionEcriture() {
  if (FElementsOuverts.empty()) throw Exception(FormateurXml_RS_BalisesDiscordantes);
  std::string nom = std::move(FElementsOuverts.back());
  FElementsOuverts.pop_back();
  return EcrireTexte("</" + nom + ">");
}

int32_t TFormateurXml::EntrerSectionLecture(std::string_view nom) {
  ChargerSiDebut();
  if (FCurseur >= FNoeuds.size() || !FNoeuds[FCurseur].EstElement() || FNoeuds[FCurseur].Nom() != nom)
    throw Exception(FormateurXml_RS_TypeNoeudInattendu);
  ++FCurseur;
  return 0;
}

}  // namespace korvo
