#include "Librairies/LibrairiesKorvo/Traductions/TableTraductions.h"

#include <charconv>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

namespace {

std::string CleMinuscule(std::string_view cle) { return EnMinuscules(cle); }

// The code's text of NAME in the string table, from `position` on (moved past it).
std::string TexteDuCode(std::string_view drc, std::string_view nom, size_t& position) {
  const std::string motif = "\t" + std::string(nom) + ",\t";
  const size_t trouve = drc.find(motif, position);
  if (trouve == std::string_view::npos) return {};
  size_t i = trouve + motif.size();
  if (i < drc.size() && drc[i] == 'L') ++i;
  if (i >= drc.size() || drc[i] != '"') return {};
  ++i;
  std::u32string texte;
  for (; i < drc.size() && drc[i] != '"'; ++i) {
    const unsigned char c = static_cast<unsigned char>(drc[i]);
    if (c != '\\' || i + 1 >= drc.size()) {
      texte += c;  // Windows-1252 bytes: the Latin-1 range is the same code point
      continue;
    }
    const char e = drc[++i];
    if (e == 'r')
      texte += U'\r';
    else if (e == 'n')
      texte += U'\n';
    else if (e == 'x' && i + 4 < drc.size()) {
      unsigned code = 0;
      const auto r = std::from_chars(drc.data() + i + 1, drc.data() + i + 5, code, 16);
      if (r.ec == std::errc() && r.ptr == drc.data() + i + 5) {
        texte += static_cast<char32_t>(code);
        i += 4;
      } else {
        texte += U'x';
      }
    } else
      texte += static_cast<unsigned char>(e);
  }
  position = i;
  std::string utf8;
  for (char32_t c : texte) {
    if (c < 0x80)
      utf8 += static_cast<char>(c);
    else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return NormaliserFinsDeLigne(utf8);
}

}  // namespace

bool TTableTraductions::CreerTraduction(const std::string& ACle, int32_t AIdRessource, const std::string& AValeur,
                                        TypeHandleModule AModule) {
  const std::string cle = CleMinuscule(ACle);
  if (FDictParCle.contains(cle)) return false;
  const TypeCleParIdRessourceEtModule paire{AIdRessource, AModule};
  const bool lie = AIdRessource != 0 || AModule != 0;
  if (lie && FDictParIdRessource.contains(paire)) throw EListError("Doublons non autorisés");
  auto traduction = std::make_unique<TTraduction>(ACle, AIdRessource, AValeur, AModule);
  if (lie) FDictParIdRessource.emplace(paire, traduction.get());
  FDictParCle.emplace(cle, std::move(traduction));
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource,
                                           TypeHandleModule AModule) {
  if (AArticleTraduction->IdRessource != 0 || AArticleTraduction->Module != 0)
    FDictParIdRessource.erase({AArticleTraduction->IdRessource, AArticleTraduction->Module});
  AArticleTraduction->IdRessource = AIdRessource;
  AArticleTraduction->Module = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = AArticleTraduction;
}

TTraduction* TTableTraductions::ChercherTraduction(std::string_view ACle) const {
  const auto it = FDictParCle.find(CleMinuscule(ACle));
  return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, TypeHandleModule AModule) const {
  const auto it = FDictParIdRessource.find({AIdRessource, AModule});
  return it == FDictParIdRessource.end() ? nullptr : it->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) {
  for (auto& [cle, traduction] : FDictParCle) APersonnalisation.PersonnaliserValeur(traduction->Valeur);
}

void TTableTraductions::ChargerDocument(std::string_view ADocument, TJournalTraductions* AJournal) {
  std::unique_ptr<TDocumentXml> document;
  try {
    document = TDocumentXml::Charger(ADocument);
  } catch (const EXmlErreur&) {
    return;
  }
  for (const TNoeudXml& chaine : document->Noeud().Selectionner("//*[@cle]")) {
    const std::string cle = chaine.Attribut("cle").value_or("");
    if (AJournal && !cle.empty() && (cle.front() == ' ' || cle.back() == ' '))
      AJournal->push_back(LireChaine(TableTraductions_RS_EspacesDansCle) + "'" + cle + "'");
    CreerTraduction(cle, 0, NormaliserFinsDeLigne(chaine.Texte()), 0);
  }
}

void TTableTraductions::AnalyserDRC(std::string_view ALisibleDRC, TypeHandleModule AModule,
                                    TJournalTraductions* AJournal) {
  const TTraduction* locale = ChercherTraduction("ChangementDeLangue_RS_LocaleModuleDeRessources");
  const bool signalerInconnues = AJournal && locale;
  size_t positionTexte = 0;
  constexpr std::string_view define = "#define ";
  for (size_t p = ALisibleDRC.find(define); p != std::string_view::npos; p = ALisibleDRC.find(define, p)) {
    p += define.size();
    const size_t blanc = ALisibleDRC.find(' ', p);
    if (blanc == std::string_view::npos) break;
    const std::string nom(ALisibleDRC.substr(p, blanc - p));
    int32_t id = 0;
    const std::string_view chiffres = ALisibleDRC.substr(blanc + 1, 5);
    const auto r = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), id);
    if (r.ec != std::errc() || nom.empty() || nom.find_first_of("\r\n\t") != std::string::npos) continue;
    p = blanc + 1;
    if (TTraduction* traduction = ChercherTraduction(nom)) {
      if (traduction->IdRessource != 0 || traduction->Module != 0)
        throw Exception(LireChaine(TableTraductions_RS_ChaineDupliquee) + nom);
      ModifierTraduction(traduction, id, AModule);
    } else {
      const std::string texte = TexteDuCode(ALisibleDRC, nom, positionTexte);
      if (texte.empty()) continue;
      if (signalerInconnues) AJournal->push_back(Format(TableTraductions_RS_ChaineInconnue, {nom, "'" + texte + "'"}));
      CreerTraduction(nom, id, texte, AModule);
    }
  }
}

}  // namespace korvo
