#include "planning/impressionqt/ReecriturePDF.h"

// libqpdf without its older pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace korvo {

std::string ReecrirePDF(const std::string& ABrut, const TReecriturePDF& AReecriture) {
  QPDF document;
  document.processMemoryFile("rapport", ABrut.data(), ABrut.size());
  QPDFObjectHandle fin = document.getTrailer();
  QPDFObjectHandle info = fin.getKey("/Info");
  if (!info.isDictionary()) {
    info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
    fin.replaceKey("/Info", info);
  }
  info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(AReecriture.Producteur));
  info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AReecriture.Auteur));
  QPDFWriter ecrivain(document);
  ecrivain.setOutputMemory();
  if (AReecriture.Chiffrer) {
    static const std::string vide;
    const std::string& utilisateur = AReecriture.MotDePasseUtilisateur ? *AReecriture.MotDePasseUtilisateur : vide;
    const std::string& proprietaire = AReecriture.MotDePasseProprietaire ? *AReecriture.MotDePasseProprietaire : vide;
    ecrivain.setR6EncryptionParameters(utilisateur.c_str(), proprietaire.c_str(), false, false, false, false, false,
                                       false, AReecriture.ImpressionAutorisee ? qpdf_r3p_full : qpdf_r3p_none, true);
  }
  ecrivain.write();
  const std::shared_ptr<Buffer> resultat = ecrivain.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(resultat->getBuffer()), resultat->getSize());
}

}  // namespace korvo
