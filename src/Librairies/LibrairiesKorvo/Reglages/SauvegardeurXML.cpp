#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

constexpr std::array<const char*, 10> NomsElements = {"Integer", "Cardinal",   "Int64", "Extended", "String",
                                                      "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

// Up to `n` bytes from the hexadecimal text, stopping at the first pair that is not hexadecimal.
void DepuisHexa(std::string_view texte, uint8_t* octets, size_t n) {
  for (size_t i = 0; i < n && 2 * i + 1 < texte.size(); ++i) {
    const int h = ValeurChiffreHexa(texte[2 * i]), l = ValeurChiffreHexa(texte[2 * i + 1]);
    if (h < 0 || l < 0) return;
    octets[i] = static_cast<uint8_t>(h * 16 + l);
  }
}

// Every line break (CR LF, LF, CR) as CR LF.
std::string SautsDeLigneCrLf(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      r += "\r\n";
      if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else if (t[i] == '\n') {
      r += "\r\n";
    } else {
      r += t[i];
    }
  }
  return r;
}

std::string NomLocal(const TNoeudXml& n) {
  std::string nom = n.Nom();
  const size_t p = nom.find(':');
  return p == std::string::npos ? nom : nom.substr(p + 1);
}

std::string Val(const TNoeudXml& n) { return n.Attribut("val").value_or(std::string()); }

void EcrireArbre(const TProprietes& AProps, TNoeudXml ANode) {
  TDocumentXml* doc = ANode.Document();
  for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp v;
    AProps.GetPropNumero(i, nom, v);
    TNoeudXml e = ANode.AjouterEnfant(doc->CreerElement(NomsElements[v.TypeProp]));
    e.SetAttribut("nom", nom);
    switch (v.TypeProp) {
      case tvString:
        e.SetTexte(v.VString);
        break;
      case tvSet:
        e.SetTexte(OctetsEnHexa(v.VSet.Octets.data(), v.VSet.Octets.size()));
        break;
      case tvBlob:
        e.SetTexte(OctetsEnHexa(v.VBuffer.data(), v.VBuffer.size()));
        break;
      case tvProprietes:
        EcrireArbre(*v.VProprietes, e);
        break;
      case tvInteger:
        e.SetAttribut("val", std::to_string(v.VInteger));
        break;
      case tvCardinal:
        e.SetAttribut("val", std::to_string(v.VCardinal));
        break;
      case tvInt64:
        e.SetAttribut("val", std::to_string(v.VInt64));
        break;
      case tvBoolean:
        e.SetAttribut("val", v.VBoolean ? "-1" : "0");
        break;
      case tvExtended:
        e.SetAttribut("val", TSauvegardeurXML::ReelEnTexte(v.VExtended));
        break;
      case tvTDateTime:
        e.SetAttribut("val", TSauvegardeurXML::ReelEnTexte(v.VTDateTime.Valeur()));
        break;
    }
  }
}

void LireArbre(TProprietes& AProps, TNoeudXml ANode) {
  AProps.Vider();
  for (TNoeudXml n = ANode.PremierEnfant(); n; n = n.Suivant()) {
    // Indentation, comments and processing instructions carry no entry.
    if (!n.EstElement()) continue;
    const std::string tag = NomLocal(n);
    int type = -1;
    for (size_t k = 0; k < NomsElements.size(); ++k)
      if (tag == NomsElements[k]) type = static_cast<int>(k);
    if (type < 0) throw EExceptionSauvegardeurXML(Format(SauvegardeurXML_RS_TagInconnu, {tag}));
    const std::string nom = n.Attribut("nom").value_or(std::string());
    switch (static_cast<TypeTypeProp>(type)) {
      case tvInteger:
        AProps.Ajouter(nom, ChaineEnEntier(Val(n)));
        break;
      case tvCardinal:
        AProps.Ajouter(nom, static_cast<uint32_t>(ChaineEnInt64(Val(n))));
        break;
      case tvInt64:
        AProps.Ajouter(nom, ChaineEnInt64(Val(n)));
        break;
      case tvExtended:
        AProps.Ajouter(nom, TSauvegardeurXML::TexteEnReel(Val(n)));
        break;
      case tvTDateTime:
        AProps.Ajouter(nom, TDateTime(static_cast<double>(TSauvegardeurXML::TexteEnReel(Val(n)))));
        break;
      case tvBoolean:
        AProps.Ajouter(nom, TSauvegardeurXML::TexteEnBooleen(Val(n)));
        break;
      case tvString:
        AProps.Ajouter(nom, SautsDeLigneCrLf(n.Texte()));
        break;
      case tvSet: {
        TypeSetOfByte s;
        DepuisHexa(n.Texte(), s.Octets.data(), s.Octets.size());
        AProps.Ajouter(nom, TypeValeurProp::Set(s));
        break;
      }
      case tvBlob: {
        const std::string texte = n.Texte();
        std::vector<uint8_t> octets(texte.size() / 2);
        DepuisHexa(texte, octets.data(), octets.size());
        AProps.Ajouter(nom, TypeValeurProp::Blob(std::move(octets)));
        break;
      }
      case tvProprietes: {
        auto sous = std::make_unique<TProprietes>();
        LireArbre(*sous, n);
        AProps.Ajouter(nom, TypeValeurProp(std::move(sous)));
        break;
      }
    }
  }
}

}  // namespace

int32_t TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues) {
  TProprietes temporaire;
  TProprietes& stockees = APropsInconnues ? *APropsInconnues : temporaire;
  stockees.Vider();
  const int32_t r = Lire(stockees);
  APropsRef.Update(stockees, APropsInconnues != nullptr);
  return r;
}

int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
  LireArbre(AProps, FNode);
  return 0;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProps) { EcrireArbre(AProps, FNode); }

void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, TNoeudXml ANode) { TSauvegardeurXML(ANode).Ecrire(AProps); }

int32_t TSauvegardeurXML::LireXML(TProprietes& AProps, TNoeudXml ANode) { return TSauvegardeurXML(ANode).Lire(AProps); }

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, TNoeudXml ANode, TProprietes* APropsInconnue) {
  return TSauvegardeurXML(ANode).MettreAJour(APropsRef, APropsInconnue);
}

std::string TSauvegardeurXML::ReelEnTexte(long double AValeur) {
  // The general form with 15 significant digits, an exponent written "E-5" / "E20" as the platform does.
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15Lg", AValeur);
  std::string t = tampon;
  const size_t e = t.find('e');
  if (e == std::string::npos) return t;
  std::string mantisse = t.substr(0, e), exposant = t.substr(e + 1);
  std::string signe;
  if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) {
    if (exposant[0] == '-') signe = "-";
    exposant.erase(0, 1);
  }
  while (exposant.size() > 1 && exposant[0] == '0') exposant.erase(0, 1);
  return mantisse + "E" + signe + exposant;
}

long double TSauvegardeurXML::TexteEnReel(std::string_view ATexte) {
  const std::string t = Rogner(ATexte);
  long double v = 0;
  const char* debut = t.data();
  if (!t.empty() && t[0] == '+') ++debut;
  const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), v);
  if (t.empty() || erreur != std::errc() || fin != t.data() + t.size())
    throw EConvertError(Format(SauvegardeurXML_RS_ValeurFlottanteIncorrecte, {ATexte}));
  return v;
}

bool TSauvegardeurXML::TexteEnBooleen(std::string_view ATexte) {
  int64_t v = 0;
  if (EssayerChaineEnInt64(ATexte, v)) return v != 0;
  if (EgalesSansCasse(ATexte, "True")) return true;
  if (EgalesSansCasse(ATexte, "False")) return false;
  throw EConvertError(Format(SauvegardeurXML_RS_ValeurBooleenneIncorrecte, {ATexte}));
}

}  // namespace korvo
