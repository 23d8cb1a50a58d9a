#include "serveur/UtilitaireParametresBase.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFactoryGUID.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/NetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "platform/FichiersTemporaires.h"
#include "serveur/ArchiveZipConfinee.h"

namespace korvo {

namespace fs = std::filesystem;

TUtilitaireParametresBase::TUtilitaireParametresBase(std::string ANomFichier, IInstanciateurBase* AInstanciateur)
    : FNomFichier(std::move(ANomFichier)) {
  TRef<IInstanciateurBase> instanciateur(AInstanciateur);
  if (!instanciateur) instanciateur = TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseAuxiliaire>());
  FBase = CreerBaseAuxiliaire(*instanciateur);
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() = default;

bool TUtilitaireParametresBase::LireParametres() {
  TNetBase* base = GetNetBase();
  return base && base->LireParametresSeuls(FNomFichier);
}

std::string TUtilitaireParametresBase::GetCarteIdentite() {
  std::error_code ec;
  if (!fs::is_regular_file(FNomFichier, ec) || !LireParametres()) return {};
  return GetStrCarteIdentite();
}

std::string TUtilitaireParametresBaseZK::GetStrCarteIdentite() {
  auto* xi = dynamic_cast<TBaseXiZK*>(GetBaseXi());
  return xi && xi->ParametresProprietes ? xi->ParametresProprietes->GetCarteIdentite() : std::string();
}

std::string LireCarteIdentiteFichierBase(const std::string& AFichier, TCarteIdentiteZK& ACarte,
                                         IInstanciateurBase* AInstanciateur) {
  std::error_code ec;
  if (!fs::is_regular_file(AFichier, ec)) return {};
  std::string texte;
  try {
    TUtilitaireParametresBaseZK utilitaire(AFichier, AInstanciateur);
    texte = utilitaire.GetCarteIdentite();
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", "Carte d'identité de " + AFichier, TGraviteEchec::Avertissement);
    return {};
  }
  ACarte.ChargerDepuisXml(texte);
  return texte;
}

std::string LireCarteIdentiteArchiveZip(const std::string& AArchive, const std::string& AExtension,
                                        TCarteIdentiteZK& ACarte, IInstanciateurBase* AInstanciateur) {
  const fs::path extrait = plateforme::DossierTemporairePrive() / (TKvFactoryGUID::CreateGUIDHexa() + AExtension);
  std::string texte;
  try {
    if (ExtrairePremiereEntree(
            TSourceArchive{AArchive}, [&](const std::string& nom) { return FinitParSansCasseAscii(nom, AExtension); },
            extrait.string()))
      texte = LireCarteIdentiteFichierBase(extrait.string(), ACarte, AInstanciateur);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Base", "Carte d'identité de " + AArchive, TGraviteEchec::Avertissement);
    texte.clear();
  }
  std::error_code ec;
  fs::remove(extrait, ec);
  return texte;
}

}  // namespace korvo
