import org.vyx.tessaryn

// The gallery's about page, from the about data an application hands over.
AboutPage {
    aboutData: ({
        displayName: "Tessaryn Gallery",
        version: "1.0",
        shortDescription: "Every component of the framework, one page each",
        productName: "tessaryn/gallery",
        bugAddress: "https://tessaryn.example.org/issues",
        homepage: "https://tessaryn.example.org/",
        otherText: "Made to show what the components look like and how they behave.",
        copyrightStatement: "© 2026 The Tessaryn developers",
        licenses: [
            {
                name: "LGPL-2.1-or-later",
                text: "This library is free software; you can redistribute it and/or modify it under the terms of "
                      + "the GNU Lesser General Public License as published by the Free Software Foundation; "
                      + "either version 2.1 of the License, or (at your option) any later version.",
                spdx: "LGPL-2.1-or-later"
            }
        ],
        components: [
            { name: "DejaVu fonts", version: "2.37" },
            { name: "The gallery's pictures", version: "" }
        ],
        authors: [
            { name: "Ada Lovelace", task: "Maintainer", emailAddress: "ada@example.org", webAddress: "https://example.org/ada" },
            { name: "Charles Babbage", task: "Pages and forms" }
        ],
        credits: [
            { name: "Grace Hopper", task: "Testing" }
        ],
        translators: [],
        desktopFileName: "org.example.tessaryn.gallery",
        programLogo: "",
        programIconName: "applications-graphics",
        componentName: "tessaryn-gallery"
    })
}
