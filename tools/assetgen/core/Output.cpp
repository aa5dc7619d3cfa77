#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace assetgen {
namespace {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string EscapeAttribute(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::remove(temp.c_str());
    return !ec;
}

std::string EncodePng(cairo_surface_t* surface) {
    std::string bytes;
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png_stream(surface, AppendToString, &bytes) != CAIRO_STATUS_SUCCESS)
        return {};
    return bytes;
}

std::string DescriptorXml(const std::string& imageFile, int width, int height,
                          const std::vector<DescriptorRegion>& regions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<atlas image=\"" + EscapeAttribute(imageFile) + "\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\">\n";
    for (const DescriptorRegion& r : regions) {
        xml += "  <region name=\"" + EscapeAttribute(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) +
               "\" height=\"" + std::to_string(r.height) + "\"/>\n";
    }
    xml += "</atlas>\n";
    return xml;
}

}  // namespace assetgen
